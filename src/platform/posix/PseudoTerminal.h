// A pseudo-terminal pair whose far side stands in for a serial port: the simulated ECU holds
// the near side, the tool opens the device as if it were a port.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/posix/UniqueFd.h"

namespace oriel {

class PseudoTerminal {
public:
    /// A new raw pair; nullptr with `error` set when the system has none to give.
    static std::unique_ptr<PseudoTerminal> Create(std::string& error);
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    /// The device the tool opens, e.g. /dev/pts/3.
    const std::string& DevicePath() const { return devicePath_; }
    /// Makes `linkPath` a symbolic link to the device, replacing an older link or a dangling
    /// one; the link is removed again when this object goes. False with `error` set otherwise.
    bool LinkAs(const std::string& linkPath, std::string& error);
    /// Waits at most `timeoutMs` for bytes the tool wrote and appends them to `into`; the
    /// count appended.
    std::size_t Read(std::string& into, int timeoutMs);
    /// Writes the bytes, waiting at most `timeoutMs` while the tool's input is full; the count
    /// that went out (a tool that stops reading loses the rest, as on a real line).
    std::size_t Write(std::string_view bytes, int timeoutMs = 200);

private:
    PseudoTerminal(UniqueFd master, UniqueFd device, std::string devicePath)
        : master_(std::move(master)), device_(std::move(device)), devicePath_(std::move(devicePath)) {}

    UniqueFd master_;
    // Kept open so that the near side never sees a hang-up between two connections of the tool.
    UniqueFd device_;
    std::string devicePath_;
    std::string linkPath_;
};

}  // namespace oriel
