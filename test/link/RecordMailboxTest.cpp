/*
 * Tests RecordMailbox, a one-slot hand-over of parsed data lines from a listening thread to a
 * consumer. HandOver parses the line into a UdsDataRecord and waits while the slot is still taken.
 * ProcessNext waits up to its timeout for a record and runs the callback on it. A change of the
 * shared mode, or Shutdown, releases a waiting HandOver, which then drops its line and counts it
 * as dropped.
 */
#include "link/RecordMailbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "session/Mode.h"
#include "session/SessionState.h"

namespace oriel {
namespace {

using namespace std::chrono_literals;

class RecordMailboxTest : public ::testing::Test {
protected:
    std::atomic<std::int32_t> mode{MODE_IDLE};
    // The mailbox reads the same atomic the tests change to switch streaming off.
    RecordMailbox mailbox{mode};
};

TEST_F(RecordMailboxTest, RecordsReachTheTestThreadInOrderOneAtATime) {
    std::vector<double> seen;
    std::thread consumer([&] {
        // Timeouts are ignored; the loop simply runs until fifty records have arrived.
        while (seen.size() < 50) {
            (void)mailbox.ProcessNext(1000ms, [&](const UdsDataRecord& record) {
                seen.push_back(record.timestamp);
                std::this_thread::sleep_for(100us);  // a slow step holds the listening thread back
            });
        }
    });
    // Fifty hand-overs in a row. With a single slot each must wait for the slow consumer, so order
    // holds and nothing is dropped.
    for (int i = 1; i <= 50; ++i) mailbox.HandOver("Timestamp:" + std::to_string(i));
    consumer.join();
    ASSERT_EQ(seen.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], i + 1);
    EXPECT_EQ(mailbox.droppedCount(), 0u);
}

TEST_F(RecordMailboxTest, ALineWithoutTimestampIsHandedOverWithThePreviousValues) {
    mailbox.HandOver("Timestamp:4.5,System:2");
    EXPECT_TRUE(mailbox.ProcessNext(0ms, [](const UdsDataRecord&) {}));
    // A line with no Timestamp field still yields a record, carrying the earlier 4.5.
    mailbox.HandOver("garbage");
    double timestamp = 0;
    EXPECT_TRUE(mailbox.ProcessNext(0ms, [&](const UdsDataRecord& record) { timestamp = record.timestamp; }));
    EXPECT_EQ(timestamp, 4.5);
}

TEST_F(RecordMailboxTest, AWaitingHandOverDropsItsLineWhenUdsIsSwitchedOff) {
    mailbox.HandOver("Timestamp:1");  // the test thread is busy with nothing: the slot stays taken
    std::thread listening([&] { mailbox.HandOver("Timestamp:2"); });
    // Gives the second HandOver time to reach its wait before the mode changes.
    std::this_thread::sleep_for(20ms);
    mode = MODE_STREAMING_STOPPED;  // the ELM exchange now waits for "ACK"
    listening.join();
    EXPECT_EQ(mailbox.droppedCount(), 1u);
    double timestamp = 0;
    EXPECT_TRUE(mailbox.ProcessNext(0ms, [&](const UdsDataRecord& record) { timestamp = record.timestamp; }));
    EXPECT_EQ(timestamp, 1.0);
    // Only the first record stayed; "Timestamp:2" was dropped and the slot is now empty.
    EXPECT_FALSE(mailbox.ProcessNext(0ms, [](const UdsDataRecord&) {}));
}

TEST_F(RecordMailboxTest, ShutdownReleasesAWaitingHandOver) {
    mailbox.HandOver("Timestamp:1");
    std::thread listening([&] { mailbox.HandOver("Timestamp:2"); });
    std::this_thread::sleep_for(20ms);
    mailbox.Shutdown();
    listening.join();
    EXPECT_EQ(mailbox.droppedCount(), 1u);
}

}  // namespace
}  // namespace oriel
