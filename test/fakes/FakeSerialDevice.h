// A serial device fed by the test: bursts of bytes to read, a log of what was written, and
// open and write results the test chooses.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/SerialDevice.h"

namespace oriel::fakes {

class FakeSerialDevice final : public SerialDevice {
public:
    SerialOpenResult open(int portNumber) override;
    bool isOpen() const override;
    /// The bytes of the current burst one by one, then Silence once; then the next burst.
    SerialReadStatus readByte(std::uint8_t& byte, int silenceMs) override;
    std::size_t write(std::string_view bytes) override;
    void close() override;
    std::vector<int> enumeratePorts() override { return ports; }

    /// Queues bytes that arrive together; a pause in the line follows them.
    void feedBurst(std::string bytes);
    /// What open() answers from now on (the port is open only when it says so).
    void setOpenResult(SerialOpenResult result);
    /// Writes whose text equals `command` report `count` bytes written.
    void setWriteCount(const std::string& command, std::size_t count);
    /// Called after every write with the bytes written, e.g. to answer as the ECU would.
    void onWrite(std::function<void(const std::string&)> responder);
    /// Called before every read, e.g. for what another thread does while the reader waits.
    void beforeEachRead(std::function<void()> hook);

    /// Every write, in order.
    std::vector<std::string> written() const;
    std::vector<int> openedPorts() const;
    int closeCount() const;
    bool anyBytesLeft() const;

    std::vector<int> ports;

private:
    mutable std::mutex mutex_;
    std::deque<std::string> bursts_;
    std::size_t burstPosition_ = 0;
    bool open_ = false;
    SerialOpenResult openResult_{true, SerialOpenFailure::None, "Open COM Port Result: Success"};
    std::vector<std::pair<std::string, std::size_t>> writeCounts_;
    std::function<void(const std::string&)> responder_;
    std::function<void()> beforeEachRead_;
    std::vector<std::string> written_;
    std::vector<int> openedPorts_;
    int closeCount_ = 0;
};

}  // namespace oriel::fakes
