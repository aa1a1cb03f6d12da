// The firmware upload against ecu-sim on a pseudo-terminal, paced at 19200 baud: offered to an
// ECU with older firmware, sent, and the restarted ECU's new version; an ECU found in download
// mode; an ECU that stops answering, and a line that drops, in the middle of the image.
#include <gtest/gtest.h>

#include <fstream>

#include "SimulatedEcuFixture.h"
#include "link/FirmwareUpload.h"
#include "session/Mode.h"
#include "support/FirmwareImages.h"
#include "ui/FirmwareCommands.h"

namespace oriel {
namespace {

// The image path in the fake file system; the upload's services and the connection's services both
// get it, so both see the image that the constructor puts there.
constexpr const char* kFirmware = "/opt/oriel/Firmware/K417_FW";
// The last status message both mid-image failure tests expect, whether the ECU stalls or the line
// drops.
constexpr const char* kStoppedAnswering =
    "The ECU stopped answering during the firmware upload. Reconnect to the ECU to be offered the upload again.";

// Builds its own connection, `upgrading`, whose actions run the real upload and log each change to
// the send-firmware control; the fixture's `connection` has empty actions.
class FirmwareUploadEndToEndTest : public SimulatedEcuFixture {
protected:
    // Members are initialised before this body runs, including the base's `portsFolder_`, so
    // `image` and `imagePath` are ready. The image goes to two places: the fake files at kFirmware
    // for the tool, and a real file in the ports folder that ecu-sim reads through `--older-than`.
    FirmwareUploadEndToEndTest() {
        fake.files.putFolder("/opt/oriel/Firmware");
        fake.files.putFile(kFirmware, image);
        std::ofstream(imagePath, std::ios::binary) << image;
    }

    // Takes the first four characters of the reported version, e.g. "1.07", so the field must hold
    // at least four.
    std::string version() const {
        const auto text = record.snapshot().ecuFirmwareVersion;
        return std::string(text.data(), 4);
    }

    /// One block and a last block of 100 bytes: a little over two seconds on the line.
    const std::string image = test_data::firmwareImage(4096 + 100, "1.07");
    // Lies inside the test's own ports folder, which the fixture's destructor removes with
    // everything in it.
    const std::string imagePath = (portsFolder_ / "K417_FW").string();
    // Declared before `upgrading`, whose first action calls UploadFirmware and counts only
    // FirmwareUploadOutcome::Verified as success.
    FirmwareUpload firmware{FirmwareUploadServices{link, fake.files, fake.dialogs, view, clock, fake.debug, kFirmware}};
    // Each call of the connection's second action appends its argument, so tests compare the whole
    // history, e.g. {true, false} after a verified upload.
    std::vector<bool> sendFirmwareEnabled;
    EcuConnection upgrading{ConnectionServices{link, record, installationFiles, view, fake.dialogs, fake.sound,
                                               fake.files, clock, fake.debug, "/opt/oriel/Audio/", kFirmware},
                            ConnectionActions{
                                [this] { return firmware.UploadFirmware() == FirmwareUploadOutcome::Verified; },
                                [this](bool enabled) { sendFirmwareEnabled.push_back(enabled); }, nullptr}};
};

TEST_F(FirmwareUploadEndToEndTest, OlderFirmwareIsOfferedSentAndTheRestartedEcuReportsTheNewVersion) {
    // ecu-sim compares its version with the image file and reports an older one, "1.06" here.
    startSimulator({"--older-than", imagePath});
    upgrading.ConnectSequence();
    ASSERT_EQ(boxCaptions(), (std::vector<std::string>{"Connected: New ECU", "Firmware Update Available"}));
    EXPECT_EQ(version(), "1.06");
    EXPECT_EQ(sendFirmwareEnabled, std::vector<bool>{true});

    FirmwareCommands(FirmwareCommandContext{session, link.commands, upgrading, view, clock}).SendFirmware();

    // Captions pile up across the whole test, so the two from the first connect stay at the front
    // of the list.
    EXPECT_EQ(boxCaptions(), (std::vector<std::string>{"Connected: New ECU", "Firmware Update Available",
                                                       "Firmware Update Required", "Connected: Same ECU",
                                                       "Connected: Same ECU"}));
    EXPECT_EQ(version(), "1.07");
    EXPECT_EQ(record.snapshot().ecuBootCount, 58u);
    EXPECT_EQ(sendFirmwareEnabled, (std::vector<bool>{true, false}));
    EXPECT_TRUE(session.connected.load());
    EXPECT_EQ(view.statusMessages().back(), "Connected to ECU.");
    EXPECT_NE(control("status").find("firmware 1.07"), std::string::npos);
}

// No answer is queued before this connect, unlike the stall and drop tests, which queue Cancel.
// Here the connect goes on to upload and reconnect.
TEST_F(FirmwareUploadEndToEndTest, AnEcuFoundInDownloadModeOnConnectIsOfferedTheUpload) {
    startSimulator({"--download-mode"});
    upgrading.ConnectSequence();
    EXPECT_EQ(boxCaptions(),
              (std::vector<std::string>{"Firmware Update Required", "Connected: New ECU", "Connected: Same ECU"}));
    EXPECT_EQ(version(), "1.07");
    EXPECT_TRUE(session.connected.load());
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
}

TEST_F(FirmwareUploadEndToEndTest, AStalledEcuEndsTheUploadAndTheNextConnectOffersItAgain) {
    startSimulator({"--download-mode", "--fail", "stall:1"});
    upgrading.ConnectSequence();
    EXPECT_EQ(view.statusMessages().back(), kStoppedAnswering);
    // The second-to-last view call is the Disconnected state, so exactly one more call follows it.
    EXPECT_EQ(view.calls().end()[-2], "state: Disconnected");
    EXPECT_FALSE(device.isOpen());

    // Cancel answers the second connect's "Firmware Update Required" box, so no second upload
    // starts and the mode stays MODE_DOWNLOAD.
    fake.dialogs.answerNextBoxes({MessageResult::Cancel});
    upgrading.ConnectSequence();
    // The first caption comes from the connect that stalled; the second comes from this one.
    EXPECT_EQ(boxCaptions(), (std::vector<std::string>{"Firmware Update Required", "Firmware Update Required"}));
    EXPECT_EQ(session.mode.load(), MODE_DOWNLOAD);
}

TEST_F(FirmwareUploadEndToEndTest, ALineThatDropsMidImageEndsTheUploadWithThePortClosed) {
    startSimulator({"--download-mode", "--fail", "drop-link:1"});
    upgrading.ConnectSequence();
    EXPECT_EQ(view.statusMessages().back(), kStoppedAnswering);
    EXPECT_FALSE(device.isOpen());

    // The ECU is back on the same COM link, still in download mode.
    fake.dialogs.answerNextBoxes({MessageResult::Cancel});
    upgrading.ConnectSequence();
    // Same two captions as after a stall: the failed connect's box and this one's.
    EXPECT_EQ(boxCaptions(), (std::vector<std::string>{"Firmware Update Required", "Firmware Update Required"}));
}

}  // namespace
}  // namespace oriel
