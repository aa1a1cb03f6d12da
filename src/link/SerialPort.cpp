#include "link/SerialPort.h"

#include <cassert>
#include <string>

namespace oriel {

SerialOpenResult SerialPort::OpenPort(int portNumber) {
    SerialOpenResult result = device_.open(portNumber);
    if (!result.opened) {
        debug_.debugText("Port can't be opened");
    } else if (result.resultText.ends_with(" Port state not set")) {
        debug_.debugText("Port state not set");
    }
    return result;
}

std::uint32_t SerialPort::WritePort(bool appendLineFeed, std::string_view text) {
    std::string line(text);
    if (appendLineFeed) line += '\n';
    // The buffer's terminator must fit as well; a longer text was never meant for this call
    // and is refused rather than cut short.
    assert(line.size() < kCommandBufferSize && "a command must fit the 64-byte command buffer");
    if (line.size() >= kCommandBufferSize) {
        debug_.debugText("Failed to write\n");
        return 0;
    }
    const std::size_t written = device_.write(line);
    if (written == 0) debug_.debugText("Failed to write\n");
    return static_cast<std::uint32_t>(written);
}

std::size_t SerialPort::WriteBytes(std::string_view bytes) { return device_.write(bytes); }

}  // namespace oriel
