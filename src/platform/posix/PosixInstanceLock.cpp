/*
 * Keeps a second copy of the program from running for the same user by holding an exclusive flock
 * on <folder>/<name>-<uid>.lock. acquire retries a non-blocking lock every 50 ms until its
 * deadline. On success it moves the descriptor into held_, and the lock lasts as long as that
 * descriptor stays open.
 */
#include "platform/posix/PosixInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace oriel {

namespace {

std::string defaultLockFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) return runtime;
    return "/tmp";
}

}  // namespace

PosixInstanceLock::PosixInstanceLock(std::string lockFolder)
    : lockFolder_(lockFolder.empty() ? defaultLockFolder() : std::move(lockFolder)) {}

InstanceLockResult PosixInstanceLock::acquire(const std::string& name, int timeoutMs) {
    // One lock per user: the runtime folder is the user's own; in /tmp the user id is added.
    const std::string path =
        lockFolder_ + "/" + name + "-" + std::to_string(::getuid()) + ".lock";
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!fd) return InstanceLockResult::Failed;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            held_ = std::move(fd);
            return InstanceLockResult::Acquired;
        }
        // EWOULDBLOCK means another process holds the lock and EINTR is simply retried; any other
        // error fails at once.
        if (errno != EWOULDBLOCK && errno != EINTR) return InstanceLockResult::Failed;
        // The deadline is checked after each attempt, so a timeout of 0 or less still makes one
        // attempt before TimedOut.
        if (std::chrono::steady_clock::now() >= deadline) return InstanceLockResult::TimedOut;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace oriel
