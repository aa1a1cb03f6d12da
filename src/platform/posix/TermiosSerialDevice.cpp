#include "platform/posix/TermiosSerialDevice.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/posix/TimedWrite.h"

namespace oriel {

namespace {

constexpr const char* kResultPrefix = "Open COM Port Result: ";

SerialOpenFailure failureOf(int error) {
    switch (error) {
        case ENOENT:
        case ENODEV:
        case ENXIO: return SerialOpenFailure::NotFound;
        case EACCES:
        case EPERM: return SerialOpenFailure::AccessDenied;
        case EBUSY:
        case EWOULDBLOCK: return SerialOpenFailure::Busy;
        default: return SerialOpenFailure::Other;
    }
}

SerialOpenResult failed(int error) {
    // flock reports a held lock as EWOULDBLOCK; the fitter is told the port is busy.
    const int shown = error == EWOULDBLOCK ? EBUSY : error;
    return SerialOpenResult{false, failureOf(error), kResultPrefix + std::string(std::strerror(shown))};
}

/// Raw 19200 8N1, no flow control, the modem lines ignored; reads return what is there.
bool applyLineSettings(int fd) {
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0) return false;
    ::cfmakeraw(&settings);
    settings.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CRTSCTS | CSIZE);
    settings.c_cflag |= CS8 | CLOCAL | CREAD;
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    if (::cfsetispeed(&settings, B19200) != 0 || ::cfsetospeed(&settings, B19200) != 0) return false;
    return ::tcsetattr(fd, TCSANOW, &settings) == 0;
}

bool raiseDtrAndRts(int fd) {
    int lines = TIOCM_DTR | TIOCM_RTS;
    return ::ioctl(fd, TIOCMBIS, &lines) == 0;
}

}  // namespace

SerialOpenResult TermiosSerialDevice::open(int portNumber) {
    const std::string path = SerialDevicePath(portNumber, folders_);
    if (path.empty()) return failed(ENOENT);
    return openDevice(path);
}

SerialOpenResult TermiosSerialDevice::openDevice(const std::string& path) {
    std::unique_lock lock(fdMutex_);
    if (fd_) return failed(EBUSY);  // this program holds a port already

    UniqueFd fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) return failed(errno);
    // TIOCEXCL keeps other openers out, but root passes it; the advisory lock stops a second
    // copy of this tool (or another well-behaved program) whoever runs it.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return failed(errno);
    if (::ioctl(fd.get(), TIOCEXCL) != 0 && errno != ENOTTY) return failed(errno);

    SerialOpenResult result{true, SerialOpenFailure::None, kResultPrefix + std::string(std::strerror(0))};
    // A pseudo-terminal refuses the modem lines; the port still counts as open.
    const bool settingsApplied = applyLineSettings(fd.get());
    const bool linesRaised = settingsApplied && raiseDtrAndRts(fd.get());
    if (!settingsApplied || !linesRaised) result.resultText += " Port state not set";
    // Whatever the line carried before this connection is not an answer to it.
    ::tcflush(fd.get(), TCIFLUSH);

    fd_ = std::move(fd);
    ++generation_;
    open_ = true;
    return result;
}

SerialReadStatus TermiosSerialDevice::readByte(std::uint8_t& byte, int silenceMs) {
    // Bytes left over from an earlier connection are not this connection's.
    if (pendingGeneration_ != generation_.load()) pendingStart_ = pendingEnd_ = 0;
    if (pendingStart_ == pendingEnd_) {
        const SerialReadStatus status = waitAndFill(silenceMs);
        if (status != SerialReadStatus::Byte) return status;
    }
    byte = pending_[pendingStart_++];
    return SerialReadStatus::Byte;
}

SerialReadStatus TermiosSerialDevice::waitAndFill(int silenceMs) {
    bool hungUp = false;
    {
        std::shared_lock lock(fdMutex_);
        if (!fd_) return SerialReadStatus::NotOpen;
        pollfd wanted{fd_.get(), POLLIN, 0};
        int ready = ::poll(&wanted, 1, silenceMs);
        if (ready < 0 && errno == EINTR) ready = 0;
        if (ready > 0 && (wanted.revents & POLLIN)) {
            const ssize_t got = ::read(fd_.get(), pending_.data(), pending_.size());
            if (got > 0) {
                pendingStart_ = 0;
                pendingEnd_ = static_cast<std::size_t>(got);
                pendingGeneration_ = generation_.load();
                return SerialReadStatus::Byte;
            }
            // A pseudo-terminal whose other side has gone reads EIO; a pulled USB adapter 0.
            hungUp = got == 0 || (errno != EAGAIN && errno != EINTR);
        } else if (ready > 0) {
            hungUp = true;  // POLLHUP or POLLERR without data
        }
    }
    // poll() returns at once on a hung-up line: wait here, outside the lock, so that the
    // listening thread paces itself as on a silent line.
    if (hungUp) std::this_thread::sleep_for(std::chrono::milliseconds(silenceMs));
    return SerialReadStatus::Silence;
}

std::size_t TermiosSerialDevice::write(std::string_view bytes) {
    std::shared_lock lock(fdMutex_);
    if (!fd_) return 0;
    // The port writes synchronously with a time-out of 1 ms per byte plus 1 ms, as the ECU's
    // line expects; a floor keeps a busy scheduler from cutting a command short.
    return writeWithin(fd_.get(), bytes, static_cast<int>(std::max<std::size_t>(bytes.size() + 1, 200)));
}

void TermiosSerialDevice::close() {
    std::unique_lock lock(fdMutex_);
    fd_.reset();
    ++generation_;
    open_ = false;
}

std::vector<int> TermiosSerialDevice::enumeratePorts() { return PresentSerialPorts(folders_); }

}  // namespace oriel
