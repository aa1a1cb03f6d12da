/*
 * Tests FirmwareUpload against a fake ECU in download mode. It sends DLMODE and FWDL and loads the
 * image beside the program. It then writes the 48-byte header, each 4096-byte block and the last
 * block, waiting for each one's acknowledgement and finally for verification. The fake ECU's lines
 * go through the interpreter as the listening thread's would. For success, rejection retries,
 * unusable or missing files, silence and short writes, the tests check the writes, the mode left,
 * status messages, boxes and whether the port was closed.
 */
#include "link/FirmwareUpload.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LinkFixture.h"
#include "fakes/FakeDownloadEcu.h"
#include "session/Mode.h"
#include "support/FirmwareImages.h"

namespace oriel {
namespace {

using fakes::FakeDownloadEcuBehaviour;
using test_data::firmwareImage;

constexpr const char* kFirmware = "/opt/oriel/Firmware/K417_FW";
constexpr const char* kStoppedAnswering =
    "The ECU stopped answering during the firmware upload. Reconnect to the ECU to be offered the upload again.";

/// An ECU in download mode on an open port, with the firmware image beside the program.
class FirmwareUploadTest : public LinkFixture {
protected:
    // The port is open and the mode is download, as a "DL" connect leaves them.
    FirmwareUploadTest() {
        fake.files.putFolder("/opt/oriel/Firmware");
        (void)device.open(7);
        session.mode = MODE_DOWNLOAD;
    }

    /// Uploads an image with a body of `bodyLength` bytes to an ECU that behaves so.
    FirmwareUploadOutcome upload(std::size_t bodyLength, FakeDownloadEcuBehaviour behaviour = {}) {
        // Kept so the expected writes can be cut from the same bytes.
        image = firmwareImage(bodyLength);
        fake.files.putFile(kFirmware, image);
        return uploadTo(behaviour);
    }

    /// Uploads whatever lies beside the program; the writes of this upload alone are kept.
    FirmwareUploadOutcome uploadTo(FakeDownloadEcuBehaviour behaviour = {}) {
        // Writes made before this upload are skipped by writes().
        writesBefore = device.written().size();
        view.clear();
        // A fresh fake ECU for each upload, so its counters start at zero.
        ecu.emplace(device, fake.clock, [this](const std::string& line) { link.interpreter.InterpretLines(line); },
                    behaviour);
        return firmware.UploadFirmware();
    }

    std::vector<std::string> writes() const {
        const auto all = device.written();
        return {all.begin() + static_cast<std::ptrdiff_t>(writesBefore), all.end()};
    }

    std::string image;
    std::size_t writesBefore = 0;
    std::optional<fakes::FakeDownloadEcu> ecu;
    FirmwareUpload firmware{FirmwareUploadServices{link, fake.files, fake.dialogs, view, fake.clock, fake.debug, kFirmware}};
};

// 8192 bytes make two blocks, at 50% and 100%, and an empty last block that is still written. 976
// bytes make no block and no progress message.
TEST_F(FirmwareUploadTest, TheHeaderTheBlocksAndTheLastBlockEachWaitForTheirAcknowledgement) {
    const struct {
        std::size_t bodyLength;
        std::vector<std::string> progress;
        std::size_t lastBlock;
    } cases[] = {
        {8192, {"Firmware upload 50% complete", "Firmware upload 100% complete"}, 0},
        {3 * 4096 + 100,
         {"Firmware upload 33% complete", "Firmware upload 66% complete", "Firmware upload 100% complete"},
         100},
        {2000 - 1024, {}, 976},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(upload(c.bodyLength), FirmwareUploadOutcome::Verified) << c.bodyLength;
        EXPECT_EQ(session.mode.load(), MODE_FIRMWARE_DONE);
        const std::size_t blocks = c.progress.size();
        std::vector<std::string> expected{"DLMODE\n", "FWDL\n", image.substr(0, 48)};
        for (std::size_t k = 0; k < blocks; ++k) expected.push_back(image.substr(1024 + 4096 * k, 4096));
        expected.push_back(image.substr(1024 + 4096 * blocks));
        EXPECT_EQ(writes(), expected) << c.bodyLength;
        EXPECT_EQ(expected.back().size(), c.lastBlock);
        EXPECT_EQ(view.statusMessages(), c.progress) << c.bodyLength;
        EXPECT_TRUE(device.isOpen());
    }
    // The cases fit (k+1)*100/n truncated to two digits: block 0 of 30 gives 03 and block 1 of 3
    // gives 66.
    EXPECT_EQ(FirmwareProgressText(0, 30), "Firmware upload 03% complete");
    EXPECT_TRUE(traced("WAIT1") && traced("WAIT2") && traced("WAIT3") && traced("WAIT5") && traced("4096"));
}

TEST_F(FirmwareUploadTest, ARejectedImageIsSentAgainUpToThreeTimes) {
    // Two rejections mean three FWDL requests, each followed by the whole image of 48, 4096 and
    // 100 bytes. A third rejection ends in Rejected with the port left open.
    EXPECT_EQ(upload(4096 + 100, {.rejectedImages = 2}), FirmwareUploadOutcome::Verified);
    EXPECT_EQ(session.mode.load(), MODE_FIRMWARE_DONE);
    EXPECT_EQ(ecu->fwdlCount(), 3);
    EXPECT_EQ(ecu->imagesReceived(), 3);
    EXPECT_EQ(ecu->pieceSizes(), (std::vector<std::size_t>{48, 4096, 100, 48, 4096, 100, 48, 4096, 100}));

    EXPECT_EQ(upload(4096 + 100, {.rejectedImages = 3}), FirmwareUploadOutcome::Rejected);
    EXPECT_EQ(session.mode.load(), MODE_FIRMWARE_REJECTED);
    EXPECT_EQ(ecu->imagesReceived(), 3);
    EXPECT_EQ(view.statusMessages().back(),
              "The ECU rejected the firmware three times. Reconnect to the ECU to be offered the upload again.");
    EXPECT_TRUE(device.isOpen()) << "the line itself is fine";
}

TEST_F(FirmwareUploadTest, AnImageFileThatCannotBeUsedIsRefusedWithItsBox) {
    const struct {
        std::size_t size;
        const char* text;
    } cases[] = {
        {0, "The input file is empty."},
        {262145, "The input file is too large."},
        {1023, "The input file is too small."},
    };
    // Each unusable size gives a File Warning box and a status message. Only DLMODE and FWDL have
    // been written.
    for (const auto& c : cases) {
        fake.files.putFile(kFirmware, std::string(c.size, '\x5a'));
        const std::size_t boxesBefore = fake.dialogs.boxes().size();
        EXPECT_EQ(uploadTo(), FirmwareUploadOutcome::ImageRefused) << c.size;
        ASSERT_EQ(fake.dialogs.boxes().size(), boxesBefore + 1);
        const MessageBoxRequest box = fake.dialogs.boxes().back();
        EXPECT_EQ(box.caption, "File Warning");
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.icon, MessageIcon::Warning);
        EXPECT_EQ(writes(), (std::vector<std::string>{"DLMODE\n", "FWDL\n"})) << "nothing of the file is sent";
        EXPECT_EQ(view.statusMessages(), std::vector<std::string>{"The firmware file " + std::string(kFirmware) +
                                                                  " cannot be used. The ECU stays in download mode."});
    }
}

TEST_F(FirmwareUploadTest, AMissingImageFileIsLookedForOnEachOfThreeAttempts) {
    // With no file, FWDL is sent once for each of the three attempts and no box is shown.
    EXPECT_EQ(uploadTo(), FirmwareUploadOutcome::ImageNotOpened);
    EXPECT_EQ(writes(), (std::vector<std::string>{"DLMODE\n", "FWDL\n", "FWDL\n", "FWDL\n"}));
    EXPECT_TRUE(fake.dialogs.boxes().empty());
    EXPECT_EQ(view.statusMessages(), std::vector<std::string>{"The firmware file " + std::string(kFirmware) +
                                                              " could not be opened. The ECU stays in download mode."});
}

TEST_F(FirmwareUploadTest, EachUnansweredStepEndsTheUploadWithinItsTimeLimitAndClosesThePort) {
    // The image is the header, one block and a last block of 100 bytes. Each limit is the
    // step's own time on the line at 19200 baud and a margin: 25 + 10000 ms for the header,
    // 2134 + 5000 for a block, 53 + 5000 for the last block, 10000 for the verification.
    const struct {
        // The number of acknowledgements the fake ECU gives before it falls silent.
        // unansweredPiece picks the written piece (header 0, block 1, last block 2) that the time
        // is measured from.
        int answeredSteps;  // HAK, BAK, FAK, VAK in turn
        std::size_t unansweredPiece;
        std::int64_t limitMs;
        int modeLeft;
    } cases[] = {
        {0, 0, 10025, MODE_FIRMWARE_HEADER_SENT},
        {1, 1, 7134, MODE_FIRMWARE_BLOCK_SENT},
        {2, 2, 5053, MODE_FIRMWARE_LAST_BLOCK_SENT},
        {3, 2, 10000, MODE_FIRMWARE_RECEIVED},
    };
    for (const auto& c : cases) {
        (void)device.open(7);
        EXPECT_EQ(upload(4096 + 100, {.silentAfterAcknowledgements = c.answeredSteps}),
                  FirmwareUploadOutcome::EcuStoppedAnswering);
        // Example: header written at t and never answered, so the upload must give up between
        // t+10025 and t+10125.
        const std::int64_t elapsed = fake.clock.monotonicMs() - ecu->pieceTimes().at(c.unansweredPiece);
        EXPECT_GE(elapsed, c.limitMs) << c.answeredSteps;
        // The verification's limit starts once FAK was seen, one poll after the last block.
        EXPECT_LE(elapsed, c.limitMs + 100) << c.answeredSteps;
        EXPECT_EQ(session.mode.load(), c.modeLeft);
        EXPECT_FALSE(device.isOpen());
        EXPECT_EQ(view.calls().back(), std::string("status red: ") + kStoppedAnswering);
        EXPECT_EQ(view.calls().end()[-2], "state: Disconnected");
    }
}

TEST_F(FirmwareUploadTest, ASlowEcuWithinTheMarginsIsWaitedFor) {
    // Answers 4500 ms late stay inside the 5000 ms block margin, and a verification of 9000 ms
    // stays inside 10000.
    EXPECT_EQ(upload(2 * 4096 + 100, {.answerDelayMs = 4500, .verificationMs = 9000}),
              FirmwareUploadOutcome::Verified);
}

TEST_F(FirmwareUploadTest, APieceNotWrittenWholeEndsTheUploadWithThePortClosed) {
    const std::string body = firmwareImage(4096 + 100);
    const struct {
        std::string piece;
        std::vector<std::string> writesExpected;
    } cases[] = {
        {"DLMODE\n", {"DLMODE\n"}},
        {"FWDL\n", {"DLMODE\n", "FWDL\n"}},
        {body.substr(0, 48), {"DLMODE\n", "FWDL\n", body.substr(0, 48)}},
        {body.substr(1024, 4096), {"DLMODE\n", "FWDL\n", body.substr(0, 48), body.substr(1024, 4096)}},
        {body.substr(1024 + 4096),
         {"DLMODE\n", "FWDL\n", body.substr(0, 48), body.substr(1024, 4096), body.substr(1024 + 4096)}},
    };
    for (const auto& c : cases) {
        (void)device.open(7);
        device.setWriteCount(c.piece, c.piece.size() - 1);
        EXPECT_EQ(upload(4096 + 100), FirmwareUploadOutcome::NotSent) << c.writesExpected.size();
        EXPECT_EQ(writes(), c.writesExpected);
        EXPECT_FALSE(device.isOpen());
        EXPECT_EQ(view.statusMessages().back(),
                  "The firmware could not be sent to the ECU. Check the USB connection, then reconnect to the ECU "
                  "to be offered the upload again.");
        device.setWriteCount(c.piece, c.piece.size());
    }
}

}  // namespace
}  // namespace oriel
