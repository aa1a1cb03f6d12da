#include "link/LineInterpreter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/VirtualClock.h"
#include "link/LinkModes.h"

namespace oriel {
namespace {

class RecordingSink final : public LiveRecordSink {
public:
    void HandOver(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

class LineInterpreterTest : public ::testing::Test {
protected:
    /// Runs a chunk in `mode`; the mode afterwards.
    std::int32_t interpret(std::int32_t mode, const std::string& chunk) {
        session.mode = mode;
        interpreter.InterpretLines(chunk);
        return session.mode.load();
    }

    SessionState session;
    LinkState link;
    UdsDataRecord identity;
    RecordingSink sink;
    fakes::VirtualClock clock;
    LineInterpreter interpreter{session, link, identity, sink, clock};
};

TEST_F(LineInterpreterTest, AcknowledgementsMoveTheWaitingModeOnByPrefix) {
    struct Row {
        std::int32_t before;
        const char* line;
        std::int32_t after;
    };
    const Row rows[] = {
        {27, "HAK", 26},   {28, "BAK", 26},  {29, "FAK", 30},    {30, "VAK", 26},
        {30, "VNAK", 31},  {16, "ACK", 1},   {16, "NACK", 17},   {19, "ACK", 1},
        {19, "NACK", 20},  {9, "ACK", 7},    {10, "ACK", 12},    {11, "ACK", 8},
        {16, "NACK-3", 17},                   // prefix of four characters
        {11, "ACKNOWLEDGED\r", 8},            // trailing characters allowed
        {19, "NAK", 19},   {27, "BAK", 27},  {1, "ACK", 1},      {30, "VA", 30},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(interpret(row.before, std::string(row.line) + "\n"), row.after)
            << row.line << " in mode " << row.before;
    }
    EXPECT_TRUE(sink.lines.size() >= 1);  // the unmatched lines in mode 1 went on as records
}

TEST_F(LineInterpreterTest, AnAcknowledgementDiscardsTheRestOfItsChunk) {
    EXPECT_EQ(interpret(16, "Timestamp:1\nACK\nHB\nTimestamp:2\n"), 1);
    EXPECT_EQ(sink.lines, std::vector<std::string>{"Timestamp:1"});
}

TEST_F(LineInterpreterTest, OnlyLinesEndedByALineFeedAreHandled) {
    interpret(1, "Timestamp:1\nTimestamp:2\r\nTimestamp:3");
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"Timestamp:1", "Timestamp:2\r"}));
}

TEST_F(LineInterpreterTest, WaitingForVersionTakesDlOnlyAsAWholeLine) {
    EXPECT_EQ(interpret(24, "DL\n"), MODE_DOWNLOAD);
    EXPECT_EQ(interpret(24, "DLX\n"), 24);  // parsed as an identity without a start count
    EXPECT_EQ(interpret(24, "DL\r\n"), 24);
    EXPECT_EQ(interpret(24, "SerialNo::77,Version:1.05,StartCount:0\n"), 24);
    EXPECT_EQ(interpret(24, "SerialNo::77,Version:1.05,StartCount:3\n"), MODE_IDENTIFIED);
    EXPECT_EQ(identity.serialNumber, 77);
    EXPECT_EQ(identity.startCount, 3);
    EXPECT_TRUE(sink.lines.empty());
}

TEST_F(LineInterpreterTest, LinesAfterTheIdentityInTheSameChunkAreStillHandled) {
    link.lastHeartbeatMs = 0;
    EXPECT_EQ(interpret(24, "SerialNo::1,Version:1.05,StartCount:3\nHB\nTimestamp:4\n"), MODE_IDENTIFIED);
    EXPECT_EQ(link.lastHeartbeatMs.load(), clock.monotonicMs());
    EXPECT_EQ(sink.lines, std::vector<std::string>{"Timestamp:4"});
}

TEST_F(LineInterpreterTest, HeartbeatsRefreshTheTimeExceptWhileExchangesIgnoreThem) {
    for (std::int32_t mode = 0; mode <= 41; ++mode) {
        link.lastHeartbeatMs = 0;
        interpret(mode, "HB\n");
        const bool ignored = mode == 16 || mode == 19 || (mode >= 26 && mode <= 31);
        EXPECT_EQ(link.lastHeartbeatMs.load(), ignored ? 0 : clock.monotonicMs()) << "mode " << mode;
    }
    // "HB" followed by more characters is a heartbeat too, except while waiting for "ver".
    link.lastHeartbeatMs = 0;
    interpret(1, "HB 12\n");
    EXPECT_EQ(link.lastHeartbeatMs.load(), clock.monotonicMs());
    EXPECT_TRUE(sink.lines.empty());
}

TEST_F(LineInterpreterTest, LiveLinesAreNotHandedOverWhileUdsIsSwitchedOnOrOff) {
    for (std::int32_t mode : {8, 9, 10, 11}) interpret(mode, "Timestamp:1\n");
    EXPECT_TRUE(sink.lines.empty());
    for (std::int32_t mode : {1, 4, 7, 12, 22, 39}) interpret(mode, "Timestamp:" + std::to_string(mode) + "\n");
    EXPECT_EQ(sink.lines.size(), 6u);
}

}  // namespace
}  // namespace oriel
