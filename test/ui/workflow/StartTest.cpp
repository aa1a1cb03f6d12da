/*
 * Tests how a session starts, by creating or opening an installation file through
 * dialog.Initialise or the fixture's startNewInstallation, with fake file dialogs and message
 * boxes answering. A helper writes a complete installation with its vehicle and sensor files so
 * that opening can be tried. A parameterised suite walks the two passes a start allows: an
 * attempt, a question offering the other way, and a second attempt. Each walk ends either started
 * or with the session closed. Other tests check what the screen shows after a start, that commands
 * are ignored while the start's boxes are open, and the wording of both questions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "WorkflowFixture.h"
#include "resources/ControlIds.h"
#include "resources/ControlRows.h"
#include "ui/InstallationStart.h"

namespace oriel {
namespace {

constexpr const char* kChooseAnother = "Choose another file";
constexpr const char* kCouldNotOpen = "Could not open an installation file";
constexpr const char* kSpeedNotice = "Speed Signal Notice";

class StartTest : public WorkflowFixture {
protected:
    /// An installation "depot.nif" naming a vehicle file "truck" and a sensor file "six", all
    /// three on disk with accepted data.
    void putExistingInstallation() {
        // A separate record and file writer, so the files on disk are written without touching the
        // record under test.
        SharedInstallationRecord other;
        InstallationFiles io{other, fake.dialogs, fake.files, fake.clock, fake.debug};
        other.update([&](InstallationRecord& r) {
            r.installationFilePath = folder() + "depot.nif";
            // Vehicle and sensor files are named bare. The open test expects the forms to show
            // them in the folder with their .nvc and .nsc extensions.
            r.vehicleFilePath = "truck";
            r.sensorFilePath = "six";
            r.vehicleLength = 12;
            r.cabWidth = 2.5;
            r.tyreDiameter = 1.0;
            r.axleCount = 3;
            r.axleDistance = {1.5, 6.5, 7.8, 0, 0, 0, 0};
            r.axleType = {AXLE_STEERING, AXLE_FIXED, AXLE_FIXED, 0, 0, 0, 0};
            r.sensorCount = 6;
            for (std::size_t k = 0; k < 6; ++k) {
                // Sensors at 0.4, 1.8, 3.2, 4.6, 6.0 and 7.4, each 0.8 high.
                r.sensorDistance[k] = 0.4 + 1.4 * static_cast<double>(k);
                r.sensorHeight[k] = 0.8;
            }
            // Both marked accepted; after an open, this shows as locked forms and a greyed vehicle
            // page.
            r.vehicleDataStatus = TEST_SUCCESS;
            r.sensorDataStatus = TEST_SUCCESS;
        });
        ASSERT_TRUE(io.writeVehicleFile(folder() + "truck.nvc"));
        ASSERT_TRUE(io.writeSensorFile(folder() + "six.nsc"));
        ASSERT_EQ(installationSaveText(io.saveInstallationFile()), kInstallationFileSaved);
    }

    // One entry per file dialog shown, true for a save dialog; the pass cases compare it to tell
    // which way each attempt went.
    std::vector<bool> fileDialogsSaveMode() const {
        std::vector<bool> modes;
        for (const auto& request : fake.dialogs.fileDialogs()) modes.push_back(request.save);
        return modes;
    }
};

// A name typed without an extension is saved at once as "Depot 7.nif" in the folder, and the first
// status reports the save.
TEST_F(StartTest, ANewInstallationIsWrittenAtOnceWithItsExtension) {
    startNewInstallation("Depot 7");
    const std::string path = folder() + "Depot 7.nif";
    EXPECT_TRUE(fake.files.file(path));
    EXPECT_EQ(record().installationFilePath, path);
    EXPECT_EQ(main.workflow().currentInstallationPath, path);
    EXPECT_EQ(statusMessages().front(), kInstallationFileSaved);

    const FileDialogRequest request = fake.dialogs.fileDialogs().front();
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.filterName, "Navrel Installation files (*.nif)");
    EXPECT_EQ(request.initialFolder, folder());

    // The rest of the start: no page shown, the title, the caption, the notice, then idle.
    EXPECT_FALSE(controls.isVisible(control::LengthEdit));
    EXPECT_FALSE(controls.isVisible(kSensorRows[0].distanceEdit));
    EXPECT_FALSE(controls.menuItemEnabled(menu_item::Open));
    EXPECT_EQ(controls.text(control::TitleText), "Oriel\xae Vantage  1.3.1");
    EXPECT_EQ(window.caption, "Oriel\xaeVantage");
    EXPECT_EQ(window.filledScreen.width, 1920);
    EXPECT_EQ(boxCaptions(), std::vector<std::string>{kSpeedNotice});
    EXPECT_EQ(fake.dialogs.boxes().back().text,
              "Please ensure you connect the B7 speed signal to the ECU and NOT the B8 speed signal.");
    EXPECT_EQ(main.state().mode, MODE_IDLE);
}

TEST_F(StartTest, AnExistingInstallationBringsItsVehicleAndSensorFiles) {
    putExistingInstallation();
    fake.dialogs.answerNextFileDialogs({folder() + "depot.nif"});
    // False makes Initialise open a file instead of creating one.
    main.workflow().newInstallation = false;
    // The files loaded moved the mode on, but the start is not over while its notice shows.
    fake.dialogs.whileBoxOpen([&](const MessageBoxRequest& box) {
        if (box.caption != kSpeedNotice) return;
        EXPECT_EQ(main.state().mode, MODE_INITIALISING);
        controls.command(control::SensorDetails, NOTIFY_CLICKED);
    });
    ASSERT_TRUE(dialog.Initialise());

    EXPECT_EQ(fileDialogsSaveMode(), std::vector<bool>{false});
    const InstallationRecord r = record();
    EXPECT_EQ(r.axleCount, 3);
    EXPECT_EQ(r.sensorCount, 6);
    EXPECT_EQ(main.vehicleForm().fileName(), folder() + "truck.nvc");
    EXPECT_EQ(main.sensorForm().fileName(), folder() + "six.nsc");
    EXPECT_TRUE(main.vehicleForm().locked());
    EXPECT_TRUE(main.sensorForm().locked());
    EXPECT_DOUBLE_EQ(main.view().diagram().scaleLength(), 18.0);

    // The vehicle page stays shown, greyed as accepted, with its own Edit Data; the mode is idle.
    EXPECT_TRUE(controls.isVisible(control::LengthEdit));
    // Three axle rows are shown for axleCount 3, and the fourth stays hidden.
    EXPECT_TRUE(controls.isVisible(kAxleRows[2].distanceEdit));
    EXPECT_FALSE(controls.isVisible(kAxleRows[3].distanceEdit));
    EXPECT_FALSE(controls.isVisible(kSensorRows[0].distanceEdit));
    EXPECT_FALSE(controls.isEnabled(control::LengthEdit));
    EXPECT_TRUE(controls.menuItemEnabled(menu_item::EditData));
    EXPECT_EQ(main.state().mode, MODE_IDLE);
    EXPECT_EQ(boxCaptions(), std::vector<std::string>{kSpeedNotice});
}

// files holds each attempt's dialog answer, answers the box replies in order, dialogsSave each
// dialog's expected save flag, boxes the expected captions, and started what Initialise must
// return.
struct StartCase {
    const char* name;
    bool newInstallation;
    std::vector<std::optional<std::string>> files;  // relative to the folder; nothing = cancel
    std::vector<MessageResult> answers;
    std::vector<bool> dialogsSave;
    std::vector<std::string> boxes;
    bool started;
};

class StartCases : public StartTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartCases, TwoPassesWithTheQuestionsBetween) {
    const StartCase& c = GetParam();
    // A file the installation reader rejects, which raises the "Installation File Error" box
    // before the question.
    fake.files.putFile(folder() + "corrupt.nif", "0000000000000000000000000000000X");
    putExistingInstallation();
    for (const auto& file : c.files) {
        fake.dialogs.answerNextFileDialogs({file ? std::optional(folder() + *file) : std::nullopt});
    }
    for (const MessageResult answer : c.answers) fake.dialogs.answerNextBoxes({answer});
    main.workflow().newInstallation = c.newInstallation;

    // For instance, in NewCancelledThenOpen the save dialog is cancelled and Yes to "Choose
    // another file" brings an open dialog. Choosing depot gives save modes {true, false} and
    // captions ending with the notice.
    EXPECT_EQ(dialog.Initialise(), c.started);
    EXPECT_EQ(fileDialogsSaveMode(), c.dialogsSave);
    EXPECT_EQ(boxCaptions(), c.boxes);
    // A failed start also closes the dialog.
    EXPECT_EQ(dialog.closed(), !c.started) << "a start that fails ends the session";
    if (!c.started) {
        EXPECT_EQ(fake.dialogs.boxes().back().text,
                  "Program will exit\n\nPlease re-run the program and select or create an installation file"
                  "         \n");
        // After a failed start, no installation file is recorded.
        EXPECT_EQ(record().installationFilePath, kNoFile);
    }
}

// The single reply to the question between the passes: No ends the start and Yes tries the other
// way.
const std::vector<MessageResult> kNo{MessageResult::No};
const std::vector<MessageResult> kYes{MessageResult::Yes};
// The first answer is the corrupt file's box.
const std::vector<MessageResult> kOkNo{MessageResult::Ok, MessageResult::No};
const std::vector<MessageResult> kOkYes{MessageResult::Ok, MessageResult::Yes};

INSTANTIATE_TEST_SUITE_P(
    Passes, StartCases,
    ::testing::Values(
        StartCase{"NewCancelledTwice", true, {std::nullopt, std::nullopt}, kNo, {true, true},
                  {kChooseAnother, kCouldNotOpen}, false},
        StartCase{"OpenCancelledTwice", false, {std::nullopt, std::nullopt}, kNo, {false, false},
                  {kChooseAnother, kCouldNotOpen}, false},
        StartCase{"NewCancelledThenOpen", true, {std::nullopt, "depot"}, kYes, {true, false},
                  {kChooseAnother, kSpeedNotice}, true},
        StartCase{"OpenCancelledThenNew", false, {std::nullopt, "fresh"}, kYes, {false, true},
                  {kChooseAnother, kSpeedNotice}, true},
        StartCase{"CorruptFileCountsAsCancel", false, {"corrupt.nif", std::nullopt}, kOkNo, {false, false},
                  {"Installation File Error", kChooseAnother, kCouldNotOpen}, false},
        StartCase{"CorruptFileThenNew", false, {"corrupt.nif", "fresh.nif"}, kOkYes, {false, true},
                  {"Installation File Error", kChooseAnother, kSpeedNotice}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartTest, WhileTheStartRunsEveryCommandIsIgnored) {
    // Every box shown during the start clicks Vehicle Details and edits the length. The start must
    // show no refusal, leave the length 0 and keep the page hidden.
    fake.dialogs.whileBoxOpen([&](const MessageBoxRequest&) {
        controls.command(control::VehicleDetails, NOTIFY_CLICKED);
        controls.setText(control::LengthEdit, "12.00");
        controls.command(control::LengthEdit, NOTIFY_UPDATE);
    });
    startNewInstallation();
    EXPECT_EQ(statusMessages(), std::vector<std::string>{kInstallationFileSaved}) << "no refusal";
    EXPECT_DOUBLE_EQ(record().vehicleLength, 0.0);
    EXPECT_FALSE(controls.isVisible(control::LengthEdit));
}

TEST_F(StartTest, TheQuestionsOfferTheOtherWay) {
    fake.dialogs.answerNextBoxes({MessageResult::No});
    main.workflow().newInstallation = true;
    // With no file dialog answer queued, the create attempt yields no file, and No to the question
    // ends the start.
    EXPECT_FALSE(dialog.Initialise());
    const MessageBoxRequest question = fake.dialogs.boxes().front();
    EXPECT_EQ(question.text, "Do you want to open an existing installation?      \n");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.defaultButton, 1);
    EXPECT_EQ(question.icon, MessageIcon::Question);

    fake.dialogs.answerNextBoxes({MessageResult::No});
    main.workflow().newInstallation = false;
    // Calls OpenOrCreateInstallation directly on a fresh page context to see the opposite question
    // without a whole Initialise.
    DataPageContext start = main.dataPageContext();
    (void)OpenOrCreateInstallation(start, dialog.pages());
    // The first start added the question and its exit box, so this question is the third box.
    EXPECT_EQ(fake.dialogs.boxes()[2].text, "Do you want to create a new installation?      \n");
}

}  // namespace
}  // namespace oriel
