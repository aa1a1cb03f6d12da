/*
 * Tests how the line interpreter handles one chunk of text. It splits the chunk at line feeds and
 * moves the session mode when an acknowledgement prefix matches the mode being waited in. It reads
 * the identity line while a version is requested, refreshes the heartbeat time, and passes other
 * lines to a record sink. The fixture builds the interpreter on a shared session, link state,
 * identity record, recording sink and virtual clock. Each test sets a mode, runs chunks and reads
 * those objects back, and the sink collects lines across every call in a test.
 */
#include "link/LineInterpreter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/VirtualClock.h"
#include "session/Mode.h"

namespace oriel {
namespace {

// Keeps every handed-over line, in order and exactly as received, so tests can see a trailing CR
// or a line that was never passed on.
class RecordingSink final : public LiveRecordSink {
public:
    void HandOver(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

class LineInterpreterTest : public ::testing::Test {
protected:
    /// Runs a chunk in `mode`; the mode afterwards.
    std::int32_t interpret(std::int32_t mode, const std::string& chunk) {
        // The mode is written before the run because the interpreter reads the waiting mode from
        // the shared session, not from an argument.
        session.mode = mode;
        interpreter.InterpretLines(chunk);
        return session.mode.load();
    }

    SessionState session;
    LinkState link;
    UdsDataRecord identity;
    RecordingSink sink;
    fakes::VirtualClock clock;
    // Declared after the objects it is built from, so member initialisation order constructs them
    // first.
    LineInterpreter interpreter{session, link, identity, sink, clock};
};

TEST_F(LineInterpreterTest, AcknowledgementsMoveTheWaitingModeOnByPrefix) {
    struct Row {
        std::int32_t before;
        const char* line;
        std::int32_t after;
    };
    // Each row gives the mode before, the line and the mode expected after. The last four are
    // non-matches: a near-miss spelling, the wrong acknowledgement for the mode, an
    // acknowledgement with nothing waiting, and a prefix one character short.
    const Row rows[] = {
        {MODE_FIRMWARE_HEADER_SENT, "HAK", MODE_DOWNLOAD_READY},
        {MODE_FIRMWARE_BLOCK_SENT, "BAK", MODE_DOWNLOAD_READY},
        {MODE_FIRMWARE_LAST_BLOCK_SENT, "FAK", MODE_FIRMWARE_RECEIVED},
        {MODE_FIRMWARE_RECEIVED, "VAK", MODE_DOWNLOAD_READY},
        {MODE_FIRMWARE_RECEIVED, "VNAK", MODE_FIRMWARE_REJECTED},
        {MODE_CONFIG_SENT, "ACK", MODE_IDLE},
        {MODE_CONFIG_SENT, "NACK", MODE_CONFIG_REJECTED},
        {MODE_LOG_SENT, "ACK", MODE_IDLE},
        {MODE_LOG_SENT, "NACK", MODE_LOG_REJECTED},
        {MODE_ELM_RUN_WAITING, "ACK", MODE_ELM_RUN},
        {MODE_ELM_CHECK_WAITING, "ACK", MODE_ELM_CHECK},
        {MODE_STREAMING_STOPPED, "ACK", MODE_UDS_OFF_ACKNOWLEDGED},
        {MODE_CONFIG_SENT, "NACK-3", MODE_CONFIG_REJECTED},  // prefix of four characters
        {MODE_STREAMING_STOPPED, "ACKNOWLEDGED\r", MODE_UDS_OFF_ACKNOWLEDGED},  // trailing characters allowed
        {MODE_LOG_SENT, "NAK", MODE_LOG_SENT},
        {MODE_FIRMWARE_HEADER_SENT, "BAK", MODE_FIRMWARE_HEADER_SENT},
        {MODE_IDLE, "ACK", MODE_IDLE},
        {MODE_FIRMWARE_RECEIVED, "VA", MODE_FIRMWARE_RECEIVED},
    };
    for (const auto& row : rows) {
        // A line feed is appended because a line without one is never handled.
        EXPECT_EQ(interpret(row.before, std::string(row.line) + "\n"), row.after)
            << row.line << " in mode " << row.before;
    }
    EXPECT_TRUE(sink.lines.size() >= 1);  // the unmatched lines in mode 1 went on as records
}

TEST_F(LineInterpreterTest, AnAcknowledgementDiscardsTheRestOfItsChunk) {
    // Timestamp:1 is handed over and ACK moves the mode to idle; HB and Timestamp:2 after it in
    // the same chunk are dropped, so the sink holds one line.
    EXPECT_EQ(interpret(MODE_CONFIG_SENT, "Timestamp:1\nACK\nHB\nTimestamp:2\n"), MODE_IDLE);
    EXPECT_EQ(sink.lines, std::vector<std::string>{"Timestamp:1"});
}

TEST_F(LineInterpreterTest, OnlyLinesEndedByALineFeedAreHandled) {
    // Timestamp:3 has no line feed and is dropped; the CR before the second line feed stays part
    // of that line.
    interpret(MODE_IDLE, "Timestamp:1\nTimestamp:2\r\nTimestamp:3");
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"Timestamp:1", "Timestamp:2\r"}));
}

TEST_F(LineInterpreterTest, WaitingForVersionTakesDlOnlyAsAWholeLine) {
    EXPECT_EQ(interpret(MODE_VERSION_REQUESTED, "DL\n"), MODE_DOWNLOAD);
    EXPECT_EQ(interpret(MODE_VERSION_REQUESTED, "DLX\n"), MODE_VERSION_REQUESTED);  // parsed as an identity without a start count
    // With the CR the line is no longer exactly DL, so it falls to identity parsing and the mode
    // stays.
    EXPECT_EQ(interpret(MODE_VERSION_REQUESTED, "DL\r\n"), MODE_VERSION_REQUESTED);
    // A start count of 0 leaves the mode waiting; a count of 3 identifies the ECU and fills the
    // identity record.
    EXPECT_EQ(interpret(MODE_VERSION_REQUESTED, "SerialNo::77,Version:1.05,StartCount:0\n"), MODE_VERSION_REQUESTED);
    EXPECT_EQ(interpret(MODE_VERSION_REQUESTED, "SerialNo::77,Version:1.05,StartCount:3\n"), MODE_IDENTIFIED);
    EXPECT_EQ(identity.serialNumber, 77);
    EXPECT_EQ(identity.startCount, 3);
    EXPECT_TRUE(sink.lines.empty());
}

TEST_F(LineInterpreterTest, LinesAfterTheIdentityInTheSameChunkAreStillHandled) {
    // Zeroing the heartbeat time shows that the HB after the identity line really refreshed it
    // from the clock.
    link.lastHeartbeatMs = 0;
    EXPECT_EQ(interpret(MODE_VERSION_REQUESTED, "SerialNo::1,Version:1.05,StartCount:3\nHB\nTimestamp:4\n"), MODE_IDENTIFIED);
    EXPECT_EQ(link.lastHeartbeatMs.load(), clock.monotonicMs());
    EXPECT_EQ(sink.lines, std::vector<std::string>{"Timestamp:4"});
}

TEST_F(LineInterpreterTest, HeartbeatsRefreshTheTimeExceptWhileExchangesIgnoreThem) {
    // Walks every mode in the range, which relies on the mode constants being consecutive; the
    // expected result comes from the same two predicates the interpreter is expected to apply.
    for (std::int32_t mode = MODE_INITIALISING; mode <= MODE_ELM_DATA_RECEIVED; ++mode) {
        link.lastHeartbeatMs = 0;
        interpret(mode, "HB\n");
        const bool ignored = IsExportAwaitingAnswer(mode) || IsFirmwareTransfer(mode);
        EXPECT_EQ(link.lastHeartbeatMs.load(), ignored ? 0 : clock.monotonicMs()) << "mode " << mode;
    }
    // "HB" followed by more characters is a heartbeat too, except while waiting for "ver".
    link.lastHeartbeatMs = 0;
    interpret(MODE_IDLE, "HB 12\n");
    EXPECT_EQ(link.lastHeartbeatMs.load(), clock.monotonicMs());
    EXPECT_TRUE(sink.lines.empty());
}

TEST_F(LineInterpreterTest, LiveLinesAreNotHandedOverWhileUdsIsSwitchedOnOrOff) {
    // The four modes around switching UDS on or off hand nothing over; each of the six others
    // hands over exactly one line.
    for (std::int32_t mode : {MODE_UDS_OFF_ACKNOWLEDGED, MODE_ELM_RUN_WAITING, MODE_ELM_CHECK_WAITING, MODE_STREAMING_STOPPED}) interpret(mode, "Timestamp:1\n");
    EXPECT_TRUE(sink.lines.empty());
    for (std::int32_t mode : {MODE_IDLE, MODE_SENSOR_WALKTHROUGH, MODE_ELM_RUN, MODE_ELM_CHECK, MODE_DIAGNOSTIC, MODE_FETCH_FINISHED}) interpret(mode, "Timestamp:" + std::to_string(mode) + "\n");
    EXPECT_EQ(sink.lines.size(), 6u);
}

}  // namespace
}  // namespace oriel
