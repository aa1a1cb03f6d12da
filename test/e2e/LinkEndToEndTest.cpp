// The link against ecu-sim on a pseudo-terminal: connect, bind, confirm, refuse, download
// mode, a silent ECU, a vanished ECU, a busy port, disconnect.
#include <gtest/gtest.h>

#include "SimulatedEcuFixture.h"
#include "installation/InstallationFileFormat.h"
#include "session/Mode.h"

namespace oriel {
namespace {

using namespace std::chrono_literals;

class LinkEndToEndTest : public SimulatedEcuFixture {
protected:
    // Counts the boxes captioned "ECU Connection Lost"; each bool comparison adds 0 or 1.
    int lostBoxes() const {
        int count = 0;
        for (const auto& caption : boxCaptions()) count += caption == "ECU Connection Lost";
        return count;
    }
};

TEST_F(LinkEndToEndTest, ANewInstallationIsBoundSavedAndStreams) {
    // The serial number and boot count checked below come from ecu-sim's options, through what the
    // ECU reports.
    startSimulator({"--serial", "4321", "--start-count", "12"});
    connection.ConnectSequence();
    EXPECT_EQ(boxCaptions(), std::vector<std::string>{"Connected: New ECU"});
    EXPECT_TRUE(session.connected.load());
    const InstallationRecord bound = record.snapshot();
    EXPECT_EQ(bound.ecuSerialNumber, 4321u);
    EXPECT_EQ(bound.ecuBootCount, 12u);
    // The fixture points the record's file path at a.nif in its installation folder; the bind must
    // have written a parsable file there with the same serial.
    const auto saved = fake.files.file(bound.installationFilePath);
    ASSERT_TRUE(saved.has_value());
    const auto content = parseInstallationContent(*saved);
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->ecuSerialNumber, 4321u);
    // Live records reach the test thread.
    EXPECT_TRUE(waitFor([&] { return testRunner.recordsTaken() >= 5; }, 3000ms));

    // Afterwards the session is disconnected, the real serial device is closed and the last status
    // says so.
    connection.DisconnectButton();
    EXPECT_FALSE(session.connected.load());
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(view.statusMessages().back(), "Disconnected from ECU");
}

TEST_F(LinkEndToEndTest, TheSameEcuLaterConfirmsTheStoredStatuses) {
    // A stored serial matching ecu-sim's, with stored statuses; the connect copies them into
    // `testStatus` unchanged.
    record.update([](InstallationRecord& r) {
        r.ecuSerialNumber = 1234;
        r.storedTestStatus = {4, 4, 4, 0, 0, 0};
    });
    startSimulator({"--serial", "1234"});
    connection.ConnectSequence();
    EXPECT_EQ(boxCaptions(), std::vector<std::string>{"Connected: Same ECU"});
    EXPECT_EQ(record.snapshot().testStatus, (std::array<std::int32_t, kTestCount>{4, 4, 4, 0, 0, 0}));
    EXPECT_EQ(view.statusMessages(), std::vector<std::string>{"Connected to ECU."});
}

TEST_F(LinkEndToEndTest, AnotherSerialNumberIsRefusedAndDisconnected) {
    // The same stored data as the previous test, but ecu-sim reports serial 99. The statuses are
    // cleared to all zeros and the port is closed.
    record.update([](InstallationRecord& r) {
        r.ecuSerialNumber = 1234;
        r.storedTestStatus = {4, 4, 4, 0, 0, 0};
    });
    startSimulator({"--serial", "99"});
    connection.ConnectSequence();
    EXPECT_EQ(boxCaptions(), std::vector<std::string>{"Connected: Serial Number Not Recognised"});
    EXPECT_FALSE(session.connected.load());
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(record.snapshot().storedTestStatus, (std::array<std::int32_t, kTestCount>{}));
    EXPECT_EQ(view.statusMessages(), std::vector<std::string>{"ECU Serial number mismatch - disconnecting"});
}

TEST_F(LinkEndToEndTest, DownloadModeIsDetected) {
    startSimulator({"--download-mode"});
    // Cancel answers the "Firmware Update Required" box, so no upload starts: the mode stays
    // download and the session is not connected.
    fake.dialogs.answerNextBoxes({MessageResult::Cancel});
    connection.ConnectSequence();
    EXPECT_EQ(session.mode.load(), MODE_DOWNLOAD);
    EXPECT_EQ(boxCaptions(), std::vector<std::string>{"Firmware Update Required"});
    EXPECT_EQ(view.calls()[1], "state: Firmware Mode");
    EXPECT_FALSE(session.connected.load());
}

// The heartbeat rule must raise the lost box once and not again on later checks.
TEST_F(LinkEndToEndTest, ASilentEcuIsReportedLostExactlyOnce) {
    startSimulator();
    connection.ConnectSequence();
    ASSERT_TRUE(session.connected.load());
    EXPECT_EQ(control("fail silent"), "ok: fail silent");
    // Waits up to 9 s for the first lost box, then counts again after the sleep below.
    EXPECT_TRUE(waitFor([&] { return lostBoxes() > 0; }, 9000ms));
    std::this_thread::sleep_for(2500ms);  // two more heartbeat checks
    EXPECT_EQ(lostBoxes(), 1);
    EXPECT_FALSE(session.connected.load());
    EXPECT_EQ(view.calls().back(), "refresh");
}

TEST_F(LinkEndToEndTest, AVanishedEcuIsReportedByTheHeartbeatRule) {
    startSimulator();
    connection.ConnectSequence();
    ASSERT_TRUE(session.connected.load());
    // Stopping the child process closes the simulator's side of the pseudo-terminal. The same rule
    // still reports one lost box within 9 s.
    simulator->Stop();  // the far side of the line hangs up
    EXPECT_TRUE(waitFor([&] { return lostBoxes() > 0; }, 9000ms));
    EXPECT_EQ(lostBoxes(), 1);
}

TEST_F(LinkEndToEndTest, ASecondOpenerOfThePortIsToldItIsBusy) {
    startSimulator();
    connection.ConnectSequence();
    ASSERT_TRUE(session.connected.load());
    // A second device on the same ports folder. While `device` holds port 7, opening it fails as
    // Busy, with the system's error text in resultText.
    TermiosSerialDevice second{SerialPortFolders{portsFolder_.string()}};
    const SerialOpenResult result = second.open(kPort);
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(result.failure, SerialOpenFailure::Busy);
    EXPECT_EQ(result.resultText, "Open COM Port Result: Device or resource busy");
}

}  // namespace
}  // namespace oriel
