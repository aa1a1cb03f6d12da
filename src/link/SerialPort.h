// The port to the ECU as the link uses it: opened by number with its result text, commands
// written as lines, blocks written raw.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/DebugOutput.h"
#include "platform/SerialDevice.h"

namespace oriel {

/// Commands are formatted into a buffer of this size, terminator included.
inline constexpr std::size_t kCommandBufferSize = 64;

class SerialPort {
public:
    SerialPort(SerialDevice& device, DebugOutput& debug) : device_(device), debug_(debug) {}

    /// Opens COM<portNumber>. A port whose line settings were refused still counts as open.
    SerialOpenResult OpenPort(int portNumber);
    /// Writes `text`, followed by one line feed when asked; the count written, 0 on failure.
    /// Commands only: the text and its line feed must fit the 64-byte command buffer.
    std::uint32_t WritePort(bool appendLineFeed, std::string_view text);
    /// Writes a binary block as it is; the count written.
    std::size_t WriteBytes(std::string_view bytes);
    void Close() { device_.close(); }
    bool IsOpen() const { return device_.isOpen(); }
    SerialDevice& Device() { return device_; }

private:
    SerialDevice& device_;
    DebugOutput& debug_;
};

}  // namespace oriel
