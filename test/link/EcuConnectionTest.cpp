/*
 * Tests EcuConnection's connect sequence on the link fixture, with a shared installation record,
 * installation files and fake dialogs, sound and view. ConnectSequence opens the port and
 * identifies the ECU, then compares its serial number with the record. A new record is bound to
 * the ECU and saved, the bound ECU reloads its stored test statuses, and another ECU is refused
 * and disconnected. The tests also cover firmware notes and update offers, port failure texts, the
 * download-mode path through the injected upload action, the disconnect button and the port list.
 * Results are read from the record snapshot, the boxes shown, the view's recorded calls and the
 * serial writes.
 */
#include "link/EcuConnection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LinkFixture.h"
#include "link/PortList.h"
#include "session/Mode.h"

namespace oriel {
namespace {

constexpr const char* kInstallationFolder = "/home/fitter/Documents/Oriel Vantage/Installation Files";
// The firmware file that the connection reads to decide on an update offer. Tests put images here.
constexpr const char* kFirmware = "/opt/oriel/Firmware/K417_FW";

/// A firmware image whose header carries `version` at offset 16.
std::string firmwareImage(const std::string& version, std::size_t size = 4096) {
    // The image is zero-filled, and the version text overwrites it from byte 16 on.
    std::string image(size, '\0');
    image.replace(16, version.size(), version);
    return image;
}

class EcuConnectionTest : public LinkFixture {
protected:
    // Creates both folders and points the record at a file in the installation folder, so that
    // binding a new ECU has somewhere to save.
    void SetUp() override {
        fake.files.putFolder(kInstallationFolder);
        fake.files.putFolder("/opt/oriel/Firmware");
        record.update([](InstallationRecord& r) { r.installationFilePath = std::string(kInstallationFolder) + "/a.nif"; });
    }

    /// The ECU answers "ver" with this identity.
    void ecuIs(const std::string& identityLine) {
        device.onWrite([this, identityLine](const std::string& written) {
            // The answer arrives inside the "ver" write, before ConnectToEcu waits. It gets the
            // line feed that the interpreter's input lines end with.
            if (written == "ver\n") link.interpreter.InterpretLines(identityLine + "\n");
        });
    }

    void boundTo(std::uint32_t serial) {
        // Binds the record to `serial` with stored statuses {4,4,4,0,0,0}. A matching ECU should
        // make these live, and another ECU should clear them.
        record.update([serial](InstallationRecord& r) {
            r.ecuSerialNumber = serial;
            r.storedTestStatus = {4, 4, 4, 0, 0, 0};
        });
    }

    // The audio folder given in the services plus the error file name. Only refusals and port
    // failures are expected to play it.
    std::string errorSound() const { return "/opt/oriel/Audio/WindowsError.wav"; }

    SharedInstallationRecord record;
    InstallationFiles installationFiles{record, fake.dialogs, fake.files, fake.clock, fake.debug};
    std::vector<bool> sendFirmwareEnabled;
    int uploads = 0;
    bool uploadResult = false;
    // The first action counts uploads and returns uploadResult. The second records each enabling
    // or disabling of the send-firmware control. The third is null.
    EcuConnection connection{
        ConnectionServices{link, record, installationFiles, view, fake.dialogs, fake.sound, fake.files, fake.clock,
                           fake.debug, "/opt/oriel/Audio/", kFirmware},
        ConnectionActions{[this] {
                              ++uploads;
                              return uploadResult;
                          },
                          [this](bool enabled) { sendFirmwareEnabled.push_back(enabled); }, nullptr}};
};

// Serial, boot count and firmware version are copied from the identity line into the record. The
// box is informational, the file is written and no sound plays.
TEST_F(EcuConnectionTest, ANewInstallationIsBoundToTheEcuAndSaved) {
    ecuIs("SerialNo::1234,Version:1.05,StartCount:57");
    connection.ConnectSequence();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{
                              "Connected: New ECU: Connected to a new ECU. ECU serial number will be recorded to file."});
    EXPECT_EQ(fake.dialogs.boxes()[0].icon, MessageIcon::Information);
    const InstallationRecord r = record.snapshot();
    EXPECT_EQ(r.ecuSerialNumber, 1234u);
    EXPECT_EQ(r.ecuBootCount, 57u);
    EXPECT_FLOAT_EQ(r.ecuFirmwareVersionNumber, 1.05f);
    EXPECT_TRUE(fake.files.file(r.installationFilePath).has_value());
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"state: Connecting...", "state: Connected",
                                                      "status blue: Connected to ECU.", "refresh"}));
    // Streaming follows, with its supervision.
    const auto written = device.written();
    // The last three writes are the streaming start, so the sequence goes on to stream after
    // binding, with heartbeat supervision on.
    EXPECT_EQ(std::vector<std::string>(written.end() - 3, written.end()),
              (std::vector<std::string>{"HBON\n", "UDSON\n", "DAQUNPAUSE\n"}));
    EXPECT_TRUE(link.state.superviseHeartbeat.load());
    EXPECT_TRUE(fake.sound.played().empty());
}

// A failed save does not undo the binding: the serial stays in the record. The save-failure status
// follows "Connected to ECU.".
TEST_F(EcuConnectionTest, ABindingThatCannotBeSavedIsToldAfterTheConnection) {
    ecuIs("SerialNo::1234,Version:1.05,StartCount:57");
    fake.files.failWrites(true);
    connection.ConnectSequence();
    EXPECT_EQ(record.snapshot().ecuSerialNumber, 1234u);
    EXPECT_EQ(view.statusMessages(),
              (std::vector<std::string>{"Connected to ECU.", "Installation file could not be saved."}));
}

// The matching serial copies the stored statuses into testStatus, marks them confirmed and leaves
// the session connected.
TEST_F(EcuConnectionTest, TheBoundEcuMakesTheStoredStatusesLive) {
    boundTo(1234);
    ecuIs("SerialNo::1234,Version:1.05,StartCount:58");
    connection.ConnectSequence();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Connected: Same ECU: ECU serial number matches installation "
                                                   "file. Loading all previously performed tests."});
    const InstallationRecord r = record.snapshot();
    EXPECT_EQ(r.testStatus, (std::array<std::int32_t, kTestCount>{4, 4, 4, 0, 0, 0}));
    EXPECT_TRUE(r.statusesConfirmed);
    EXPECT_TRUE(session.connected.load());
}

// A mismatch clears both the live and the stored statuses, but the bound serial stays 1234. The
// last write is DAQOFF, the port closes and the error sound plays once. The box pads both serials
// to eight digits: 1234 becomes 00001234 and 99 becomes 00000099.
TEST_F(EcuConnectionTest, AnotherEcuIsRefusedItsStatusesClearedAndDisconnected) {
    boundTo(1234);
    record.update([](InstallationRecord& r) { r.testStatus = {4, 4, 4, 5, 0, 0}; });
    ecuIs("SerialNo::99,Version:1.05,StartCount:3");
    connection.ConnectSequence();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{
                              "Connected: Serial Number Not Recognised: The serial number of this ECU does not match "
                              "the original installation. Please use the same ECU or start a new installation.\n\n"
                              "Installation file serial number:\t00001234\nECU serial number:\t\t00000099"});
    EXPECT_EQ(fake.dialogs.boxes()[0].icon, MessageIcon::Warning);
    const InstallationRecord r = record.snapshot();
    EXPECT_EQ(r.testStatus, (std::array<std::int32_t, kTestCount>{}));
    EXPECT_EQ(r.storedTestStatus, (std::array<std::int32_t, kTestCount>{}));
    EXPECT_EQ(r.ecuSerialNumber, 1234u);
    EXPECT_FALSE(session.connected.load());
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(device.written().back(), "DAQOFF\n");
    EXPECT_EQ(fake.sound.played(), std::vector<std::string>{errorSound()});
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"state: Connecting...", "state: Disconnected",
                                                      "status red: ECU Serial number mismatch - disconnecting"}));
}

// Each run resets the serial to 0 so the ECU counts as new, and disconnects at the end so the next
// run connects afresh. Version 1.07 is newer than the bundled 1.06 and turns the box into a
// Warning with the note. At 1.06 the box stays Information.
TEST_F(EcuConnectionTest, NewerEcuFirmwareAddsTheNoteAboutThisSoftware) {
    struct Case {
        const char* version;
        bool note;
    };
    for (const Case c : {Case{"1.07", true}, Case{"1.06", false}}) {
        const std::size_t shown = fake.dialogs.boxes().size();
        record.update([](InstallationRecord& r) { r.ecuSerialNumber = 0; });
        ecuIs(std::string("SerialNo::5,Version:") + c.version + ",StartCount:3");
        connection.ConnectSequence();
        ASSERT_EQ(fake.dialogs.boxes().size(), shown + 1);
        const MessageBoxRequest box = fake.dialogs.boxes().back();
        if (c.note) {
            EXPECT_EQ(box.icon, MessageIcon::Warning);
            EXPECT_EQ(box.text,
                      "Connected to a new ECU. ECU serial number will be recorded to file.\n\nPLEASE NOTE: You are not "
                      "using the latest configuration software. The latest configuration software can be downloaded "
                      "from the Navrel Electronics website.\n\nFirmware on connected algorithm ECU: \t\t1.07\n"
                      "Firmware bundled with this configuration software: \t1.06\n");
        } else {
            EXPECT_EQ(box.icon, MessageIcon::Information) << c.version;
        }
        (void)link.commands.DisconnectFromEcu();
    }
}

// An update is offered only when the file's version at offset 16 is newer than the ECU's 1.10 and
// the file is at most 256000 bytes. A 16-byte file holds no version. An offer adds a second box
// and enables the send-firmware control once.
TEST_F(EcuConnectionTest, NewerFirmwareBesideTheProgramIsOffered) {
    struct Case {
        std::string image;
        bool offered;
    };
    const Case cases[] = {
        {firmwareImage("1.10"), false},
        {firmwareImage("1.11"), true},
        {firmwareImage("1.11", 256001), false},  // too large to be a firmware image
        {firmwareImage("1.11", 256000), true},
        {std::string(16, 'x'), false},           // too short to hold a version
    };
    boundTo(1234);
    for (const auto& c : cases) {
        const std::size_t shown = fake.dialogs.boxes().size();
        sendFirmwareEnabled.clear();
        fake.files.putFile(kFirmware, c.image);
        ecuIs("SerialNo::1234,Version:1.10,StartCount:3");
        connection.ConnectSequence();
        ASSERT_EQ(fake.dialogs.boxes().size(), shown + (c.offered ? 2 : 1)) << c.image.size();
        if (c.offered) {
            EXPECT_EQ(fake.dialogs.boxes().back().text,
                      "A firmware update is available for the algorithm ECU.\n\nCurrent ECU firmware: \tVersion "
                      "1.10\nAvailable ECU firmware: \tVersion 1.11\n\nTo download, go to the \"Comms\" drop-down "
                      "menu.");
        }
        EXPECT_EQ(sendFirmwareEnabled, c.offered ? std::vector<bool>{true} : std::vector<bool>{});
        (void)link.commands.DisconnectFromEcu();
    }
}

// Every open failure empties the state text and shows a red status. NotFound gets the bare text,
// while AccessDenied and Busy add what to do. Each failure plays the error sound, three in all.
TEST_F(EcuConnectionTest, APortThatCannotBeUsedIsReportedWithWhatToDo) {
    struct Case {
        SerialOpenFailure failure;
        const char* message;
    };
    const Case cases[] = {
        {SerialOpenFailure::NotFound, "Could not connect. Please reset ECU."},
        {SerialOpenFailure::AccessDenied,
         "Could not connect. Please reset ECU. Access to the COM port was denied: add your user to the dialout "
         "group, then log out and in again."},
        {SerialOpenFailure::Busy,
         "Could not connect. Please reset ECU. The COM port is in use by another program: close that program, "
         "then connect again."},
    };
    for (const auto& c : cases) {
        view.clear();
        device.setOpenResult({false, c.failure, "Open COM Port Result: x"});
        connection.ConnectSequence();
        EXPECT_EQ(view.calls(), (std::vector<std::string>{"state: Connecting...", "state: ",
                                                          std::string("status red: ") + c.message}));
    }
    EXPECT_EQ(fake.sound.played().size(), 3u);
}

// A "DL" answer with Cancel chosen: an OkCancel box is shown, nothing is uploaded and the state
// shows Firmware Mode.
TEST_F(EcuConnectionTest, AnEcuInDownloadModeIsOfferedTheUpload) {
    ecuIs("DL");
    fake.dialogs.answerNextBoxes({MessageResult::Cancel});
    connection.ConnectSequence();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{
                              "Firmware Update Required: The algorithm ECU requires a firmware update."});
    EXPECT_EQ(fake.dialogs.boxes()[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(uploads, 0);
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"state: Connecting...", "state: Firmware Mode",
                                                      "status blue: Firmware upload required.", "refresh"}));

    // Accepted and uploaded: the ECU restarts and is connected twice more.
    view.clear();
    // The upload now succeeds and Ok is chosen. The hook below answers "DL" to the first "ver" and
    // the identity afterwards, so the ECU enters download mode, is uploaded to and is identified
    // on reconnecting. The send-firmware control is disabled once, and "Connected to ECU." appears
    // both before and after the restart.
    uploadResult = true;
    fake.dialogs.answerNextBoxes({MessageResult::Ok});
    ecuIs("SerialNo::1234,Version:1.06,StartCount:3");
    int versionRequests = 0;
    device.onWrite([this, &versionRequests](const std::string& written) {
        if (written != "ver\n") return;
        link.interpreter.InterpretLines(versionRequests++ == 0 ? "DL\n"
                                                               : "SerialNo::1234,Version:1.06,StartCount:3\n");
    });
    connection.ConnectSequence();
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(sendFirmwareEnabled, std::vector<bool>{false});
    EXPECT_EQ(view.statusMessages(),
              (std::vector<std::string>{"Firmware upload required.", "Uploading firmware please wait...",
                                        "Firmware updated. ECU will restart. Please wait...", "Connected to ECU.",
                                        "ECU re-started. Connecting...", "Connected to ECU."}));
}

// With nothing connected the button only refreshes. After a connection it also sets the
// Disconnected state and a blue status.
TEST_F(EcuConnectionTest, TheDisconnectButtonReportsOnlyADisconnection) {
    connection.DisconnectButton();
    EXPECT_EQ(view.calls(), std::vector<std::string>{"refresh"});
    view.clear();
    connectAndStream();
    connection.DisconnectButton();
    EXPECT_EQ(view.calls(), (std::vector<std::string>{"state: Disconnected", "status blue: Disconnected from ECU",
                                                      "refresh"}));
}

// "no file" always comes first, and ports are right-aligned to two characters, with 200 shown
// whole. selected is the configured port's index in items, so port 12 gives 2. An absent port or
// -1 gives 0.
TEST(PortListTest, ListsNoFileThenEachPortAndSelectsTheConfiguredOne) {
    EXPECT_EQ(BuildPortList({}, -1).items, std::vector<std::string>{"no file"});
    EXPECT_EQ(BuildPortList({}, 3).selected, 0);
    const PortListEntries entries = BuildPortList({3, 12, 200}, 12);
    EXPECT_EQ(entries.items, (std::vector<std::string>{"no file", " 3", "12", "200"}));
    EXPECT_EQ(entries.selected, 2);
    EXPECT_EQ(BuildPortList({3, 12}, 7).selected, 0);
}

}  // namespace
}  // namespace oriel
