/*
 * A serial port in memory. The test feeds bursts of bytes, and readByte hands them out one byte at
 * a time with one Silence at the end of each burst. Every write is logged and passed to a
 * responder such as a fake ECU, which may answer by feeding bursts. Open and close only set a flag
 * and count calls; a port that is not open reads NotOpen and takes no writes.
 */
#include "fakes/FakeSerialDevice.h"

namespace oriel::fakes {

SerialOpenResult FakeSerialDevice::open(int portNumber) {
    std::lock_guard lock(mutex_);
    openedPorts_.push_back(portNumber);
    // Open only if the scripted result says so; the port number is logged either way.
    open_ = openResult_.opened;
    return openResult_;
}

bool FakeSerialDevice::isOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

// silenceMs is ignored: with nothing queued the read returns Silence at once instead of waiting.
SerialReadStatus FakeSerialDevice::readByte(std::uint8_t& byte, int /*silenceMs*/) {
    std::function<void()> hook;
    {
        std::lock_guard lock(mutex_);
        hook = beforeEachRead_;
    }
    // Run without the lock, so the hook may feed bursts or write to the device.
    if (hook) hook();
    std::lock_guard lock(mutex_);
    if (!open_) return SerialReadStatus::NotOpen;
    if (bursts_.empty()) return SerialReadStatus::Silence;
    const std::string& burst = bursts_.front();
    // E.g. bursts "AB" then "C" read as A, B, Silence, C, Silence, then Silence for as long as
    // nothing more is fed.
    if (burstPosition_ == burst.size()) {
        bursts_.pop_front();
        burstPosition_ = 0;
        return SerialReadStatus::Silence;
    }
    byte = static_cast<std::uint8_t>(burst[burstPosition_++]);
    return SerialReadStatus::Byte;
}

std::size_t FakeSerialDevice::write(std::string_view bytes) {
    std::function<void(const std::string&)> responder;
    std::size_t count = 0;
    const std::string text(bytes);
    {
        std::lock_guard lock(mutex_);
        // A closed port neither logs the write nor calls the responder.
        if (!open_) return 0;
        written_.push_back(text);
        count = bytes.size();
        for (const auto& [command, reported] : writeCounts_) {
            // No break: when one command has several entries, the last one set wins.
            if (command == text) count = reported;
        }
        responder = responder_;
    }
    // Called after the lock is released, since the responder may feed bursts or write again.
    if (responder) responder(text);
    return count;
}

void FakeSerialDevice::close() {
    std::lock_guard lock(mutex_);
    open_ = false;
    // Counted on every call, even on a port that is already closed.
    ++closeCount_;
}

void FakeSerialDevice::feedBurst(std::string bytes) {
    std::lock_guard lock(mutex_);
    bursts_.push_back(std::move(bytes));
}

void FakeSerialDevice::setOpenResult(SerialOpenResult result) {
    std::lock_guard lock(mutex_);
    openResult_ = std::move(result);
}

void FakeSerialDevice::setWriteCount(const std::string& command, std::size_t count) {
    std::lock_guard lock(mutex_);
    writeCounts_.emplace_back(command, count);
}

void FakeSerialDevice::beforeEachRead(std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    beforeEachRead_ = std::move(hook);
}

void FakeSerialDevice::onWrite(std::function<void(const std::string&)> responder) {
    std::lock_guard lock(mutex_);
    responder_ = std::move(responder);
}

std::vector<std::string> FakeSerialDevice::written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

std::vector<int> FakeSerialDevice::openedPorts() const {
    std::lock_guard lock(mutex_);
    return openedPorts_;
}

int FakeSerialDevice::closeCount() const {
    std::lock_guard lock(mutex_);
    return closeCount_;
}

bool FakeSerialDevice::anyBytesLeft() const {
    std::lock_guard lock(mutex_);
    // A burst read to its end still counts until the next read removes it.
    return !bursts_.empty();
}

}  // namespace oriel::fakes
