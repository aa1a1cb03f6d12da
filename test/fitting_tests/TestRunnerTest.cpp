#include "fitting_tests/TestRunner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "session/SessionState.h"

namespace oriel {
namespace {

// The listening thread hands over each live line only once the slot is free again; without a
// test running, the test thread must still take every record, or the listening thread stops
// reading the line (and noticing lost heartbeats) after the second live line.
TEST(TestRunnerTest, TakesEveryRecordWhileNoTestRunsSoHandOversNeverStall) {
    std::atomic<std::int32_t> mode{MODE_IDLE};
    RecordMailbox mailbox(mode);
    TestRunner runner(mailbox);
    runner.Start();

    for (int line = 1; line <= 20; ++line) {
        // Each hand-over waits for the previous record to be taken.
        mailbox.HandOver("Timestamp:" + std::to_string(line) + ",System:0");
    }
    mailbox.Shutdown();
    runner.Stop();
    EXPECT_GE(runner.recordsTaken(), 19u) << "the last record may still have been waiting";
    EXPECT_EQ(mailbox.droppedCount(), 0u);
}

TEST(TestRunnerTest, StopsWithoutAnyRecordAndMayBeStoppedTwice) {
    std::atomic<std::int32_t> mode{MODE_IDLE};
    RecordMailbox mailbox(mode);
    TestRunner runner(mailbox);
    runner.Start();
    runner.Stop();
    runner.Stop();
    EXPECT_EQ(runner.recordsTaken(), 0u);
}

}  // namespace
}  // namespace oriel
