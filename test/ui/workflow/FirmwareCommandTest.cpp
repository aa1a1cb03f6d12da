/*
 * Drives the Send Firmware menu command against a fake ECU that speaks over the fake serial line.
 * The fixture puts a firmware image on disk and a COM port number in the link state. The fake
 * ECU's lines reach the link's interpreter through deliver, where a hook can issue fitter commands
 * in the middle of the upload. The tests check the boxes, the status messages, the record's
 * firmware version and boot count, and the serial commands written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "WorkflowFixture.h"
#include "fakes/FakeDownloadEcu.h"
#include "resources/ControlIds.h"
#include "support/FirmwareImages.h"

namespace oriel {
namespace {

class FirmwareCommandTest : public WorkflowFixture {
protected:
    FirmwareCommandTest() {
        startNewInstallation();
        fake.files.putFolder("/opt/oriel/Firmware");
        // An image of 2 * 4096 + 100 bytes labelled "1.07", the version the record must report
        // once the upload has finished.
        fake.files.putFile("/opt/oriel/Firmware/K417_FW", test_data::firmwareImage(2 * 4096 + 100, "1.07"));
        // Gives the link a port number, so Connect has a port to use.
        main.link().state.comPort = 7;
    }

    /// The status messages from `first` on.
    std::vector<std::string> statusMessagesFrom(const std::string& first) const {
        // If first never appears, std::find returns end and the result is empty, which makes the
        // comparison against a non-empty list fail.
        const auto all = statusMessages();
        return {std::find(all.begin(), all.end(), first), all.end()};
    }

    /// Hands each line of the ECU to the link, as the listening thread would; `whileDelivering`
    /// runs first, as the fitter may act meanwhile.
    void deliver(const std::string& line) {
        // The hook runs before the interpreter sees the line, so any command it issues arrives
        // while that line is still unprocessed.
        if (whileDelivering) whileDelivering(line);
        main.link().interpreter.InterpretLines(line);
    }

    std::function<void(const std::string&)> whileDelivering;
    // The ECU starts outside download mode. The first Connect therefore finds a running ECU and
    // offers the update.
    std::optional<fakes::FakeDownloadEcu> ecu{std::in_place, serial, fake.clock,
                                              [this](const std::string& line) { deliver(line); },
                                              fakes::FakeDownloadEcuBehaviour{.downloadMode = false}};
};

TEST_F(FirmwareCommandTest, SendFirmwareUploadsTheImageAndReconnectsToTheNewFirmware) {
    command(control::Connect);
    ASSERT_EQ(boxCaptions(), (std::vector<std::string>{"Speed Signal Notice", "Connected: New ECU",
                                                       "Firmware Update Available"}));
    ASSERT_TRUE(controls.menuItemEnabled(menu_item::SendFirmware));

    // Commands given while the upload runs wait their turn like those during any command.
    int refused = 0;
    whileDelivering = [&](const std::string& line) {
        // Fires only on the first "BAK" line: refused is 0 for that call, and every later call
        // returns early.
        if (line != "BAK\n" || refused++ > 0) return;
        // Disconnect is issued mid-upload. The assertion on the connection below shows that it
        // never ran.
        command(control::Disconnect);
    };
    command(menu_item::SendFirmware);

    EXPECT_EQ(boxCaptions(), (std::vector<std::string>{"Speed Signal Notice", "Connected: New ECU",
                                                       "Firmware Update Available", "Firmware Update Required",
                                                       "Connected: Same ECU", "Connected: Same ECU"}));
    // Starting at the reconnect shows the whole sequence. The command disconnects and reconnects,
    // finds an upload required, uploads in steps, and connects again after the ECU restarts.
    EXPECT_EQ(statusMessagesFrom("Will re-connect to the ECU.  Please wait..."),
              (std::vector<std::string>{
                  "Will re-connect to the ECU.  Please wait...", "Disconnected from ECU.",
                  "Connecting to the ECU.  Please wait...", "Firmware upload required.",
                  "Uploading firmware please wait...", "Firmware upload 50% complete", "Please close other window",
                  "", "Firmware upload 100% complete", "Firmware updated. ECU will restart. Please wait...",
                  "Connected to ECU.", "ECU re-started. Connecting...", "Connected to ECU."}));
    // Compares the first four characters of the version field, the length of "1.07".
    EXPECT_EQ(std::string(record().ecuFirmwareVersion.data(), 4), "1.07");
    EXPECT_EQ(record().ecuBootCount, 58u);
    EXPECT_FALSE(controls.menuItemEnabled(menu_item::SendFirmware));
    EXPECT_TRUE(main.state().connected) << "the refused Disconnect did not run";
    EXPECT_EQ(main.state().mode, MODE_IDLE);
    EXPECT_FALSE(main.state().modalOpen);
    const auto written = serial.written();
    EXPECT_EQ(std::count(written.begin(), written.end(), "DLMODE\n"), 2) << "Send Firmware's and the upload's";
}

// With no connection, the command writes nothing to the serial port, leaves no modal open and
// keeps the mode idle.
TEST_F(FirmwareCommandTest, SendFirmwareWithoutAConnectionSaysWhatToDo) {
    command(menu_item::SendFirmware);
    EXPECT_EQ(lastStatus(),
              "The ECU could not be asked to take new firmware. Connect to the ECU, then choose Send Firmware again.");
    EXPECT_TRUE(serial.written().empty());
    EXPECT_FALSE(main.state().modalOpen);
    EXPECT_EQ(main.state().mode, MODE_IDLE);
}

}  // namespace
}  // namespace oriel
