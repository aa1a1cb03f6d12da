/*
 * Writes to a possibly non-blocking descriptor until every byte is out, a hard error occurs or the
 * time limit passes, and returns how many bytes were written.
 */
#include "platform/posix/TimedWrite.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace oriel {

std::size_t writeWithin(int fd, std::string_view bytes, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t got = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (got > 0) {
            written += static_cast<std::size_t>(got);
            continue;
        }
        // A zero-byte write, EAGAIN or EINTR waits on POLLOUT for the time left; any other error
        // stops and returns the partial count.
        if (got < 0 && errno != EAGAIN && errno != EINTR) break;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd wanted{fd, POLLOUT, 0};
        if (::poll(&wanted, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    }
    return written;
}

}  // namespace oriel
