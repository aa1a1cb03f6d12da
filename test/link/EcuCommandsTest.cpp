/*
 * Tests the ECU command layer on the fixture's fake serial device, clock and session. Connecting
 * sends "ver" and reads the identity the interpreter was given, and disconnecting sends DAQOFF.
 * Starting and stopping streaming use their own command sequences and pauses. The tests also check
 * WritePort's line-feed and buffer rules. The fake device's write hook stands in for the ECU, and
 * the fake clock counts the sleeps instead of waiting.
 */
#include "link/EcuCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LinkFixture.h"
#include "session/Mode.h"

namespace oriel {
namespace {

class EcuCommandsTest : public LinkFixture {
protected:
    /// The ECU answers "ver" with `reply` as the listening thread would pass it on.
    void answerVersionWith(const std::string& reply) {
        // The reply is interpreted inside the write call, so it is already there before
        // ConnectToEcu starts waiting. Other writes get no answer at all.
        device.onWrite([this, reply](const std::string& written) {
            if (written == "ver\n") link.interpreter.InterpretLines(reply);
        });
    }
};

// The port number comes from the link state. The heartbeat time is expected to equal the fake
// clock's current monotonic time, because no time passes once the reply is already in.
TEST_F(EcuCommandsTest, AnIdentifiedEcuIsConnectedSupervisedAndIdle) {
    link.state.comPort = 12;
    answerVersionWith("SerialNo::1234,Version:1.05,StartCount:57\n");
    const ConnectResult result = link.commands.ConnectToEcu();
    EXPECT_TRUE(result.connected);
    EXPECT_EQ(device.openedPorts(), std::vector<int>{12});
    EXPECT_EQ(device.written(), std::vector<std::string>{"ver\n"});
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_TRUE(session.connected.load());
    EXPECT_TRUE(link.state.linkSupervised.load());
    EXPECT_EQ(link.state.lastHeartbeatMs.load(), fake.clock.monotonicMs());
    EXPECT_EQ(link.identity.serialNumber, 1234);
    EXPECT_TRUE(traced("Com port set up.\n"));
}

// A "DL" reply counts as connected for the caller, but it leaves session.connected and supervision
// off and keeps the port open for the upload.
TEST_F(EcuCommandsTest, AnEcuInDownloadModeConnectsWithoutSupervision) {
    answerVersionWith("DL\n");
    EXPECT_TRUE(link.commands.ConnectToEcu().connected);
    EXPECT_EQ(session.mode.load(), MODE_DOWNLOAD);
    EXPECT_FALSE(session.connected.load());
    EXPECT_FALSE(link.state.linkSupervised.load());
    EXPECT_TRUE(device.isOpen());
}

// Even with this reply the test expects a failure after exactly 3100 ms of fake sleep, with the
// port closed and the session not connected.
TEST_F(EcuCommandsTest, NoAnswerGivesUpAfterAbout3Seconds100AndClosesThePort) {
    answerVersionWith("SerialNo::1234,Version:1.05,StartCount:0\n");
    const auto before = fake.clock.sleptMs();
    EXPECT_FALSE(link.commands.ConnectToEcu().connected);
    EXPECT_EQ(fake.clock.sleptMs() - before, 3100);
    EXPECT_FALSE(device.isOpen());
    EXPECT_FALSE(session.connected.load());
}

TEST_F(EcuCommandsTest, APortThatCannotBeOpenedReportsWhy) {
    device.setOpenResult({false, SerialOpenFailure::AccessDenied, "Open COM Port Result: Permission denied"});
    const ConnectResult result = link.commands.ConnectToEcu();
    EXPECT_FALSE(result.connected);
    EXPECT_EQ(result.openFailure, SerialOpenFailure::AccessDenied);
    EXPECT_TRUE(device.written().empty());
    EXPECT_TRUE(traced("Com port failed to set up.\n"));
    EXPECT_TRUE(traced("Port can't be opened"));
}

TEST_F(EcuCommandsTest, AFailedVersionWriteClosesThePortOnlyWhenNothingWentOut) {
    // Two of the four bytes is a short write: the connect fails at once, sleeps nothing and leaves
    // the port open. Zero bytes sent closes the port and traces "Disconnected".
    device.setWriteCount("ver\n", 2);
    EXPECT_FALSE(link.commands.ConnectToEcu().connected);
    EXPECT_TRUE(device.isOpen());
    EXPECT_EQ(fake.clock.sleptMs(), 0);

    device.setWriteCount("ver\n", 0);
    EXPECT_FALSE(link.commands.ConnectToEcu().connected);
    EXPECT_FALSE(device.isOpen());
    EXPECT_TRUE(traced("Disconnected\n"));
}

TEST_F(EcuCommandsTest, DisconnectSendsDaqOffAndClosesOnlyAConnection) {
    (void)device.open(3);
    EXPECT_FALSE(link.commands.DisconnectFromEcu());
    EXPECT_EQ(device.written(), std::vector<std::string>{"DAQOFF\n"});
    EXPECT_TRUE(device.isOpen());

    connectAndStream();
    EXPECT_TRUE(link.commands.DisconnectFromEcu());
    EXPECT_FALSE(device.isOpen());
    EXPECT_FALSE(session.connected.load());
    EXPECT_FALSE(link.state.linkSupervised.load());
}

TEST_F(EcuCommandsTest, StreamingStartsAndStopsWithItsCommandsAndPauses) {
    connectAndStream();
    // These are cleared first so the test sees StartStreaming turn supervision on again and return
    // the mode from FETCH_FINISHED to idle.
    link.state.superviseHeartbeat = false;
    session.mode = MODE_FETCH_FINISHED;
    link.commands.StartStreaming();
    EXPECT_EQ(device.written(), (std::vector<std::string>{"HBON\n", "UDSON\n", "DAQUNPAUSE\n"}));
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_TRUE(link.state.superviseHeartbeat.load());
    // Starting sleeps 300 ms in all and stopping another 300, so the total becomes 600.
    EXPECT_EQ(fake.clock.sleptMs(), 300);

    EXPECT_TRUE(link.commands.StopStreaming());
    EXPECT_EQ(device.written(), (std::vector<std::string>{"HBON\n", "UDSON\n", "DAQUNPAUSE\n", "DAQPAUSE\n",
                                                           "UDSOFF\n", "HBOFF\n"}));
    EXPECT_EQ(session.mode.load(), MODE_STREAMING_STOPPED);
    EXPECT_FALSE(link.state.superviseHeartbeat.load());
    EXPECT_EQ(fake.clock.sleptMs(), 600);
}

TEST_F(EcuCommandsTest, StopStreamingFailsOnAShortPauseEvenIfTheRestWentOut) {
    connectAndStream();
    // Eight of the nine bytes of "DAQPAUSE\n" go out, so both StopStreaming and PauseData report
    // failure.
    device.setWriteCount("DAQPAUSE\n", 8);
    EXPECT_FALSE(link.commands.StopStreaming());
    EXPECT_FALSE(link.commands.PauseData());
}

TEST_F(EcuCommandsTest, CommandsEndInOneLineFeedAndMustFitTheCommandBuffer) {
    (void)device.open(1);
    // With the flag true a line feed is appended and counted, so "cfg" gives 4. With it false the
    // text is sent as it is.
    EXPECT_EQ(link.port.WritePort(true, "cfg"), 4u);
    EXPECT_EQ(link.port.WritePort(false, "524"), 3u);
    // 62 characters plus the line feed make 63 bytes, the longest accepted. With 63 characters,
    // release builds return 0 and debug builds stop on an assertion naming the 64-byte command
    // buffer.
    EXPECT_EQ(link.port.WritePort(true, std::string(62, 'x')), 63u);
    EXPECT_EQ(device.written(), (std::vector<std::string>{"cfg\n", "524", std::string(62, 'x') + "\n"}));
#ifdef NDEBUG
    EXPECT_EQ(link.port.WritePort(true, std::string(63, 'x')), 0u);
#else
    EXPECT_DEATH((void)link.port.WritePort(true, std::string(63, 'x')), "64-byte command buffer");
#endif
}

}  // namespace
}  // namespace oriel
