/*
 * Tests PosixInstanceLock across real processes made with fork. While one process holds a named
 * lock in a folder, a second process's acquire waits out its 3000 ms timeout and returns TimedOut.
 * Once the holder process has ended, the lock can be taken again at once.
 */
#include "platform/posix/PosixInstanceLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace oriel {
namespace {

std::string makeTemporaryFolder() {
    std::string pattern = ::testing::TempDir() + "instance-lock-XXXXXX";
    // mkdtemp fills in the XXXXXX in place. On failure the empty string is returned and the ASSERT
    // below stops the test.
    const char* made = ::mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

// Two real processes: the parent holds the lock, a child tries to take it.
TEST(PosixInstanceLockTest, ASecondProcessWaitsItsTimeAndIsRefused) {
    const std::string folder = makeTemporaryFolder();
    ASSERT_FALSE(folder.empty());
    PosixInstanceLock first(folder);
    ASSERT_EQ(first.acquire("ConfigSoftwareRunning", 3000), InstanceLockResult::Acquired);

    // Timed from before the fork, so the measured wait includes the child's whole acquire.
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports only through its exit code, 0 meaning TimedOut. _exit skips the exit
    // handlers, so the child does not run the test framework's shutdown.
    if (child == 0) {
        PosixInstanceLock second(folder);
        const auto result = second.acquire("ConfigSoftwareRunning", 3000);
        ::_exit(result == InstanceLockResult::TimedOut ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const auto waited = std::chrono::steady_clock::now() - started;

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second copy was not refused";
    EXPECT_GE(waited, std::chrono::milliseconds(3000)) << "the second copy did not wait";
}

TEST(PosixInstanceLockTest, TheLockIsFreeAgainOnceItsHolderHasEnded) {
    const std::string folder = makeTemporaryFolder();
    ASSERT_FALSE(folder.empty());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child exits through _exit without destroying the holder, so only the end of the process
    // can release the lock.
    if (child == 0) {
        PosixInstanceLock holder(folder);
        ::_exit(holder.acquire("ConfigSoftwareRunning", 0) == InstanceLockResult::Acquired ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    PosixInstanceLock next(folder);
    // A timeout of 0 would fail at once if the ended holder still held the lock.
    EXPECT_EQ(next.acquire("ConfigSoftwareRunning", 0), InstanceLockResult::Acquired);
}

}  // namespace
}  // namespace oriel
