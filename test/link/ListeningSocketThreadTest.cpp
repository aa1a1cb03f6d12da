/*
 * Tests the listening thread's pass over a fake serial device. Each burst reaches the line
 * interpreter as one chunk, while block mode gathers a length line and its payload across bursts.
 * Framing errors drop the block, finished blocks are routed by the session mode, and the heartbeat
 * check declares the link lost after a gap over 5000 ms unless the mode or supervision flags
 * exempt it. Most tests call RunPass directly with a virtual clock. The last two start the real
 * thread to check that Stop ends it even while a record hand-over or a message box is waiting.
 */
#include "link/ListeningSocketThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "LinkFixture.h"
#include "session/Mode.h"

namespace oriel {
namespace {

class ListeningSocketThreadTest : public LinkFixture {
protected:
    // The tests feed one burst per pass, so n bursts need n passes.
    void runPasses(int count) {
        for (int i = 0; i < count; ++i) link.listener.RunPass();
    }

    /// Makes the last heartbeat lie `gapMs` before the time of the next heartbeat check.
    void heartbeatGapAtNextCheck(std::int64_t gapMs) {
        // Advancing by one check interval makes the next pass the one that checks; the last
        // heartbeat is then set gapMs back, e.g. a gap of 5001 puts it 5001 ms before the clock.
        fake.clock.advanceMs(kHeartbeatCheckIntervalMs);
        link.state.lastHeartbeatMs = fake.clock.monotonicMs() - gapMs;
    }
    /// Runs the pass that makes the heartbeat check.
    void runToNextCheck() { link.listener.RunPass(); }

    // Formed as boxTexts forms it, caption then colon then text, so it can be compared whole.
    std::string lostBox() const {
        return "ECU Connection Lost: Connection to the ECU has been lost.\n\nPlease check that the ECU is powered "
               "correctly and check the USB connection to the ECU.";
    }
};

TEST_F(ListeningSocketThreadTest, ABurstOfTextGoesToTheInterpreterAsOneChunk) {
    connectAndStream();
    session.mode = MODE_CONFIG_SENT;
    // The first burst ends in an unfinished "AC", which is dropped, and "K" in the next burst is
    // not an acknowledgement, so the mode stays until a whole ACK line arrives in one burst.
    device.feedBurst("HB\nAC");
    device.feedBurst("K\n");  // a line split by a pause is not joined
    runPasses(2);
    EXPECT_EQ(session.mode.load(), MODE_CONFIG_SENT);
    device.feedBurst("ACK\n");
    runPasses(1);
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
}

TEST_F(ListeningSocketThreadTest, ABlockArrivingInSeveralBurstsIsDeliveredOnce) {
    connectAndStream();
    session.mode = MODE_CONFIG_REQUESTED;
    link.state.binaryMode = true;
    const std::string payload = "0123456789abcdefghijklmnopqrstuvwxyzABCD";  // 40 bytes
    device.feedBurst("4");
    device.feedBurst("0\n0123456789");
    device.feedBurst(payload.substr(10, 20));
    runPasses(3);
    EXPECT_EQ(session.mode.load(), MODE_CONFIG_REQUESTED);
    device.feedBurst(payload.substr(30));
    runPasses(1);
    EXPECT_EQ(session.mode.load(), MODE_CONFIG_RECEIVED);
    EXPECT_EQ(link.block.payloadLength, 40u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(link.block.payload), 40), payload);
    // The header is the first 32 payload bytes.
    EXPECT_EQ(std::string(link.block.header.begin(), link.block.header.end()), payload.substr(0, 32));
    EXPECT_TRUE(link.state.binaryMode.load());  // block mode stays for the fetch to end
    EXPECT_TRUE(traced(" all"));
}

TEST_F(ListeningSocketThreadTest, AnEmptyBlockIsDeliveredAtOnceWithZeroHeader) {
    connectAndStream();
    session.mode = MODE_ERROR_LOG_REQUESTED;
    link.state.binaryMode = true;
    // A zero length completes the block in the same pass, and the header stays all zero.
    device.feedBurst("0\n");
    runPasses(1);
    EXPECT_EQ(session.mode.load(), MODE_ERROR_LOG_RECEIVED);
    EXPECT_EQ(link.block.payloadLength, 0u);
    EXPECT_EQ(link.block.header, (std::array<std::uint8_t, 32>{}));
}

TEST_F(ListeningSocketThreadTest, AFramingErrorDropsTheBlockAndLeavesBlockMode) {
    struct Case {
        const char* bytes;
        const char* trace;
    };
    // A length of 29 followed by bytes, nine digits with no line feed, and a length of 200000:
    // each must leave block mode, keep the mode and leave its own trace.
    const Case cases[] = {{"29\nxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", " error C\n"},
                          {"123456789", " error A\n"},
                          {"200000\n", " error B\n"}};
    connectAndStream();
    for (const auto& c : cases) {
        session.mode = MODE_CONFIG_REQUESTED;
        link.state.binaryMode = true;
        device.feedBurst(c.bytes);
        runPasses(1);
        EXPECT_FALSE(link.state.binaryMode.load()) << c.bytes;
        EXPECT_EQ(session.mode.load(), MODE_CONFIG_REQUESTED) << c.bytes;
        EXPECT_TRUE(traced(c.trace)) << c.bytes;
    }
    // The next block starts afresh.
    link.state.binaryMode = true;
    // The mode is still CONFIG_REQUESTED from the loop; reaching RECEIVED shows that no partial
    // state from the errors carried over.
    device.feedBurst("0\n");
    runPasses(1);
    EXPECT_EQ(session.mode.load(), MODE_CONFIG_RECEIVED);
}

TEST_F(ListeningSocketThreadTest, BlocksAreHandledByTheModeTheyArriveIn) {
    struct Row {
        std::int32_t before;
        std::int32_t after;
    };
    // A block in a requested mode moves it to received. A block arriving in a received mode leaves
    // that mode as it is, with a trace and no box.
    const Row rows[] = {{MODE_CONFIG_REQUESTED, MODE_CONFIG_RECEIVED}, {MODE_LOG_REQUESTED, MODE_LOG_RECEIVED}, {MODE_ERROR_LOG_REQUESTED, MODE_ERROR_LOG_RECEIVED}, {MODE_ELM_DATA_REQUESTED, MODE_ELM_DATA_RECEIVED}, {MODE_CONFIG_RECEIVED, MODE_CONFIG_RECEIVED}, {MODE_LOG_RECEIVED, MODE_LOG_RECEIVED}, {MODE_ERROR_LOG_RECEIVED, MODE_ERROR_LOG_RECEIVED}};
    connectAndStream();
    for (const auto& row : rows) {
        session.mode = row.before;
        link.state.binaryMode = true;
        device.feedBurst("0\n");
        runPasses(1);
        EXPECT_EQ(session.mode.load(), row.after) << "mode " << row.before;
    }
    EXPECT_TRUE(traced("Unhandled binary (2): 3"));
    EXPECT_TRUE(fake.dialogs.boxes().empty());

    // Only a block arriving while idle raises the warning box.
    session.mode = MODE_IDLE;
    link.state.binaryMode = true;
    device.feedBurst("0\n");
    runPasses(1);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Data Transfer Information: Unhandled binary input file."});
    EXPECT_EQ(fake.dialogs.boxes()[0].icon, MessageIcon::Warning);
}

TEST_F(ListeningSocketThreadTest, AGapOfExactlyFiveSecondsIsNotALoss) {
    connectAndStream();
    // The loss check is strictly greater than 5000 ms, so 5000 passes and 5001 fails.
    heartbeatGapAtNextCheck(5000);
    runToNextCheck();
    EXPECT_TRUE(fake.dialogs.boxes().empty());
    EXPECT_TRUE(session.connected.load());
}

TEST_F(ListeningSocketThreadTest, AGapJustOverFiveSecondsIsReportedOnce) {
    connectAndStream();
    heartbeatGapAtNextCheck(5001);
    runToNextCheck();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{lostBox()});
    EXPECT_EQ(fake.dialogs.boxes()[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(session.connected.load());
    EXPECT_FALSE(device.isOpen());
    // On loss the link sends DAQOFF, closes the device and shows the view as disconnected before
    // refreshing it.
    EXPECT_EQ(device.written().back(), "DAQOFF\n");
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"state: Disconnected", "refresh"}));
    EXPECT_TRUE(traced("Connecton Lost - resetting"));

    // Later checks find the link already disconnected and raise no second box.
    for (int check = 0; check < 10; ++check) {  // ten more checks, still silent
        fake.clock.advanceMs(kHeartbeatCheckIntervalMs);
        runPasses(1);
    }
    EXPECT_EQ(fake.dialogs.boxes().size(), 1u);
}

// A test step that pauses (up to 11.8 s) holds up the hand-over, and with it the reading of the
// line: the heartbeats sent meanwhile wait on the line. They count once read; only a line that
// really fell silent is a lost link.
TEST_F(ListeningSocketThreadTest, HeartbeatsThatWaitedWhileAHandOverWasHeldUpCount) {
    // Runs the same steps with and without a heartbeat queued behind the records; only the silent
    // line may be declared lost.
    for (const bool heartbeatsWaited : {true, false}) {
        SCOPED_TRACE(heartbeatsWaited ? "heartbeats waited on the line" : "the line fell silent");
        connectAndStream();
        const std::size_t boxesBefore = fake.dialogs.boxes().size();
        // A zero gap means the heartbeat was fresh when the records were read.
        heartbeatGapAtNextCheck(0);
        device.feedBurst("Timestamp:1\nTimestamp:2\n");
        if (heartbeatsWaited) device.feedBurst("HB\n");
        // The test thread's step for the first record pauses for 7 s.
        std::thread testThread([&] {
            for (int record = 0; record < 2; ++record) {
                // ProcessNext is retried with a 10 ms wait until it takes a record; taking
                // Timestamp:1 advances the virtual clock 7000 ms, standing for a slow test step.
                while (!link.mailbox.ProcessNext(std::chrono::milliseconds(10), [&](const UdsDataRecord& r) {
                    if (r.timestamp == 1) fake.clock.advanceMs(7000);
                })) {
                }
            }
        });
        runPasses(1);  // held up in the hand-over of the second record
        testThread.join();
        // This pass reads the queued HB, if any, which stamps the heartbeat after the 7000 ms
        // jump. Without it, the gap at the final check is at least 7000 ms.
        runPasses(1);  // the heartbeat that waited, if any
        fake.clock.advanceMs(kHeartbeatCheckIntervalMs);
        runPasses(1);
        EXPECT_EQ(fake.dialogs.boxes().size() == boxesBefore, heartbeatsWaited);
        EXPECT_EQ(session.connected.load(), heartbeatsWaited);
    }
}

TEST_F(ListeningSocketThreadTest, TransfersAndUnsupervisedLinksAreNeverDeclaredLost) {
    struct Case {
        std::int32_t mode;
        bool supervised;
        const char* trace;
    };
    // Download, firmware transfer and error-log modes are exempt, the last with its own trace; an
    // unsupervised idle link is exempt without a trace. A 60000 ms gap would otherwise be a loss.
    const Case cases[] = {
        {MODE_DOWNLOAD, true, "ignore no heartbeat"},
        {MODE_FIRMWARE_HEADER_SENT, true, "ignore no heartbeat"},
        {MODE_FIRMWARE_LAST_BLOCK_SENT, true, "ignore no heartbeat"},
        {MODE_ERROR_LOG_REQUESTED, true, "ignore no heartbeat - getting error logs"},
        {MODE_ERROR_LOG_RECEIVED, true, "ignore no heartbeat - getting error logs"},
        {MODE_IDLE, false, nullptr},
    };
    for (const auto& c : cases) {
        connectAndStream();
        session.mode = c.mode;
        link.state.linkSupervised = c.supervised;
        heartbeatGapAtNextCheck(60000);
        runToNextCheck();
        EXPECT_TRUE(fake.dialogs.boxes().empty()) << "mode " << c.mode;
        EXPECT_TRUE(session.connected.load()) << "mode " << c.mode;
        if (c.trace) {
            EXPECT_TRUE(traced(c.trace)) << "mode " << c.mode;
        }
    }
}

TEST_F(ListeningSocketThreadTest, SilenceAfterAFirmwareUploadEndsTheConnectionWithTheCompleteBox) {
    connectAndStream();
    session.mode = MODE_FIRMWARE_DONE;
    // In FIRMWARE_DONE the silence ends the connection with the completion box instead of the lost
    // box, and the view is not touched.
    heartbeatGapAtNextCheck(6000);
    runToNextCheck();
    ASSERT_EQ(fake.dialogs.boxes().size(), 1u);
    EXPECT_EQ(fake.dialogs.boxes()[0].caption, "Firmware Update Complete");
    EXPECT_EQ(fake.dialogs.boxes()[0].text,
              "Firmware update has now completed. Click \"Comms\" -> \"Get ECU Details\" to see the current "
              "firmware version.");
    EXPECT_FALSE(session.connected.load());
    EXPECT_TRUE(view.calls().empty());
}

TEST_F(ListeningSocketThreadTest, WithoutSupervisionTheHeartbeatTimeFollowsTheClock) {
    connectAndStream();
    // With supervision off, each pass sets the heartbeat time to the clock, so no gap can build
    // up.
    link.state.superviseHeartbeat = false;
    link.state.lastHeartbeatMs = 0;
    runPasses(1);
    EXPECT_EQ(link.state.lastHeartbeatMs.load(), fake.clock.monotonicMs());
}

TEST_F(ListeningSocketThreadTest, TheThreadStopsPromptlyEvenWhileAHandOverWaits) {
    connectAndStream();
    // No one takes records, so the thread blocks handing over the first one.
    device.feedBurst("Timestamp:1\nTimestamp:2\n");  // nobody takes the first record
    link.Start();
    const auto started = std::chrono::steady_clock::now();
    // Waits up to 5 s for the mailbox to report a record not yet processed, so Stop is called
    // while the hand-over is pending.
    while (link.mailbox.recordProcessed() && std::chrono::steady_clock::now() - started < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(link.Stop(1000));
}

TEST_F(ListeningSocketThreadTest, AThreadThatCannotStopInTimeIsStillWaitedForNeverLeftRunning) {
    // The thread declares the silent ECU lost and waits in its box until the fitter answers.
    std::promise<void> answered;
    std::shared_future<void> answer = answered.get_future().share();
    std::atomic<bool> boxOpen{false};
    // The box callback runs on the listening thread and blocks it until the promise is set,
    // holding the thread inside the lost-connection box.
    fake.dialogs.whileBoxOpen([&](const MessageBoxRequest&) {
        boxOpen = true;
        answer.wait();
    });
    connectAndStream();
    heartbeatGapAtNextCheck(60000);
    link.Start();
    const auto started = std::chrono::steady_clock::now();
    while (!boxOpen && std::chrono::steady_clock::now() - started < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(boxOpen.load());

    // A short timeout returns false while the thread is held, yet the link must keep waiting for
    // it rather than abandon it.
    EXPECT_FALSE(link.Stop(50));  // still in its box: not ended, and not cut loose either
    std::thread fitter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        answered.set_value();
    });
    // The second Stop waits without limit; the answer arrives about 20 ms later from another
    // thread.
    EXPECT_TRUE(link.Stop(kStopWaitForeverMs));  // ends once the box is answered
    // The thread finished what followed its box before the stop returned.
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"state: Disconnected", "refresh"}));
    fitter.join();
}

}  // namespace
}  // namespace oriel
