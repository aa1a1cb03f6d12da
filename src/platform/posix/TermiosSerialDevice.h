// The serial port through termios: exclusive, raw 19200 8N1, reads through poll() with
// millisecond waits.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <shared_mutex>

#include "platform/SerialDevice.h"
#include "platform/posix/SerialPortNames.h"
#include "platform/posix/UniqueFd.h"

namespace oriel {

class TermiosSerialDevice final : public SerialDevice {
public:
    explicit TermiosSerialDevice(SerialPortFolders folders) : folders_(std::move(folders)) {}

    SerialOpenResult open(int portNumber) override;
    bool isOpen() const override { return open_.load(); }
    SerialReadStatus readByte(std::uint8_t& byte, int silenceMs) override;
    std::size_t write(std::string_view bytes) override;
    void close() override;
    std::vector<int> enumeratePorts() override;

    /// Opens a device by its path (what open() does after naming the port).
    SerialOpenResult openDevice(const std::string& path);

private:
    SerialReadStatus waitAndFill(int silenceMs);

    SerialPortFolders folders_;
    // Readers and writers share the descriptor; open and close take it alone, so that a close
    // never pulls the descriptor from under a poll() (a reused number would read another file).
    mutable std::shared_mutex fdMutex_;
    UniqueFd fd_;
    std::atomic<bool> open_{false};
    std::atomic<std::uint64_t> generation_{0};  // moves on at every open and close
    // Bytes already taken from the driver, handed out one by one (listening thread only).
    std::array<std::uint8_t, 256> pending_{};
    std::size_t pendingStart_ = 0;
    std::size_t pendingEnd_ = 0;
    std::uint64_t pendingGeneration_ = 0;
};

}  // namespace oriel
