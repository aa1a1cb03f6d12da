// The simulated ECU's answers and failure modes, without a terminal.
#include "EcuSimulator.h"

#include <gtest/gtest.h>

#include <string>

namespace oriel::sim {
namespace {

// The exact answer to "ver" with default options: the transfer test's last check expects the same
// text.
constexpr const char* kIdentity = "SerialNo::1234,Version:1.06,StartCount:57\n";

TEST(EcuSimulatorTest, AnswersVersionThenDlAfterDownloadModeIsAskedFor) {
    EcuSimulator ecu{SimulatorOptions{}};
    // Receive takes bytes together with the time in ms they arrive, and TakeOutput(t) hands over
    // only what has finished going out by t. At normal line speed the identity is complete at time
    // 0 itself.
    ecu.Receive("ver\n", 0);
    EXPECT_EQ(ecu.TakeOutput(0), kIdentity);
    // Both commands arrive in one buffer. After DLMODE, "ver" is answered with "DL" and not the
    // identity.
    ecu.Receive("DLMODE\nver\n", 10);
    // In download mode the line runs at 19200 baud: "DL\n" takes 1.6 ms.
    EXPECT_EQ(ecu.TakeOutput(11), "");
    // Sent at 10 ms, "DL\n" ends near 11.6 ms: it is not there at 11 and is complete at 12.
    EXPECT_EQ(ecu.TakeOutput(12), "DL\n");
}

TEST(EcuSimulatorTest, StreamsHeartbeatsAndLiveLinesOnlyWhileAskedTo) {
    SimulatorOptions options;
    // Ten lines a second gives a record period of 100 ms.
    options.linesPerSecond = 10;
    options.heartbeatMs = 1000;
    EcuSimulator ecu{options};
    // A full second of ticks with nothing asked for yields no output, so heartbeats and live lines
    // are both off from the start.
    for (std::int64_t t = 0; t <= 1000; t += 10) ecu.Tick(t);
    EXPECT_EQ(ecu.TakeOutput(1000), "");

    ecu.Receive("HBON\nUDSON\nDAQUNPAUSE\n", 1000);
    for (std::int64_t t = 1000; t < 2000; t += 10) ecu.Tick(t);
    const std::string streamed = ecu.TakeOutput(2000);
    // The first line comes a record period after the acknowledgement, in a burst of its own.
    EXPECT_EQ(streamed.rfind("ACK\nHB\nTimestamp:0.100,System:0,", 0), 0u) << streamed.substr(0, 40);
    std::size_t lines = 0;
    // Counts occurrences by searching again from one past each match.
    for (std::size_t at = streamed.find("Timestamp:"); at != std::string::npos; at = streamed.find("Timestamp:", at + 1)) {
        ++lines;
    }
    // Lines fall at 1100, 1200 … 1900 ms; the last tick is 1990, so 2000 never comes: nine lines.
    EXPECT_EQ(lines, 9u);

    ecu.Receive("DAQPAUSE\n", 2000);
    for (std::int64_t t = 2000; t < 2500; t += 10) ecu.Tick(t);
    // Only Timestamp lines are checked for, because heartbeats may still come while paused.
    EXPECT_EQ(ecu.TakeOutput(2500).find("Timestamp:"), std::string::npos);
    ecu.Receive("DAQOFF\n", 2500);
    for (std::int64_t t = 2500; t < 5000; t += 10) ecu.Tick(t);
    // With a 1000 ms heartbeat, 2.5 s of silence shows DAQOFF stops heartbeats as well.
    EXPECT_EQ(ecu.TakeOutput(5000), "");
}

TEST(EcuSimulatorTest, FailureModesShapeWhatComesOut) {
    EcuSimulator ecu{SimulatorOptions{}};
    // Plain "slow" delays this answer by 4000 ms: nothing at 3999, the identity at 4000.
    EXPECT_EQ(ecu.Control("fail slow"), "ok: fail slow");
    ecu.Receive("ver\n", 0);
    EXPECT_EQ(ecu.TakeOutput(3999), "");
    EXPECT_EQ(ecu.TakeOutput(4000), kIdentity);

    EXPECT_EQ(ecu.Control("recover all"), "ok: no failure mode");
    EXPECT_EQ(ecu.Control("fail no-heartbeat"), "ok: fail no-heartbeat");
    ecu.Receive("HBON\n", 5000);
    // Three seconds would hold heartbeats had the mode not suppressed them.
    for (std::int64_t t = 5000; t < 8000; t += 10) ecu.Tick(t);
    EXPECT_EQ(ecu.TakeOutput(8000), "");

    EXPECT_EQ(ecu.Control("recover no-heartbeat"), "ok: recover no-heartbeat");
    EXPECT_EQ(ecu.Control("fail silent"), "ok: fail silent");
    ecu.Receive("ver\n", 8000);
    for (std::int64_t t = 8000; t < 10000; t += 10) ecu.Tick(t);
    // Silent means even a direct question gets no answer.
    EXPECT_EQ(ecu.TakeOutput(10000), "");

    EXPECT_EQ(ecu.Control("recover silent"), "ok: recover silent");
    EXPECT_EQ(ecu.Control("fail garbage"), "ok: fail garbage");
    // A single tick with nothing asked for already produces output.
    ecu.Tick(10000);
    EXPECT_FALSE(ecu.TakeOutput(10000).empty());
    EXPECT_EQ(ecu.Control("fail nothing"), "error: unknown failure mode \"nothing\"");
}

TEST(EcuSimulatorTest, OptionsAreCheckedAndHelpIsAskedForByName) {
    std::string error;
    // ParseOptions takes argument tokens and writes its reason into `error` when it returns
    // nothing.
    const auto options = ParseOptions({"--port", "12", "--serial", "99", "--fail", "silent", "--download-mode"}, error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->port, 12);
    EXPECT_EQ(options->serialNumber, 99);
    EXPECT_TRUE(options->downloadMode);
    EXPECT_FALSE(ParseOptions({"--port", "255"}, error).has_value());
    EXPECT_EQ(error, "bad value \"255\" for --port (see --help)");
    // Help also returns nothing, but with an empty error, so a caller can tell help apart from a
    // bad option.
    EXPECT_FALSE(ParseOptions({"--help"}, error).has_value());
    EXPECT_EQ(error, "");
    EXPECT_NE(HelpText().find("Oriel Vantage/Ports"), std::string::npos);
}

}  // namespace
}  // namespace oriel::sim
