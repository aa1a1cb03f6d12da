/*
 * These tests drive the session through commands and field notifications against fake controls,
 * dialogs, files, clock, sound and serial port. While a box is open, commands are refused with
 * "Please close other window", a 1500 ms sleep and an error sound, yet fields still take typing.
 * Other tests cover Export and the fetches without an ECU, Connect and Disconnect, and the COM
 * port list with its saved choice. They also accept, load, reset and release the vehicle and
 * sensor pages. Each test starts from a new installation made in the fixture's constructor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorkflowFixture.h"
#include "link/PortConfig.h"
#include "resources/ControlIds.h"
#include "resources/ControlRows.h"

namespace oriel {
namespace {

constexpr const char* kBusy = "Please close other window";

class CommandTest : public WorkflowFixture {
protected:
    CommandTest() { startNewInstallation(); }

    /// The page filled in the record, shown and saved under `name`: accepted and locked.
    void acceptPage(bool vehicle, const std::string& name) {
        if (vehicle) putVehicle(); else putSensors();
        command(vehicle ? control::VehicleDetails : control::SensorDetails);
        fake.dialogs.answerNextFileDialogs({folder() + name});
        command(menu_item::SaveAs);
    }

    int refusals() const {
        int count = 0;
        // Counts every refusal message, so each refused command adds one.
        for (const std::string& message : statusMessages()) count += message == kBusy;
        return count;
    }
};

TEST_F(CommandTest, CommandsAreRefusedWhileABoxIsOpenButFieldsStillTakeTyping) {
    command(control::VehicleDetails);
    // Port 7 is set so that Connect, had it run, would have opened a port; the empty openedPorts
    // list proves it did not.
    main.link().state.comPort = 7;
    fake.dialogs.whileBoxOpen([&](const MessageBoxRequest& box) {
        if (box.caption != "Error Saving Data") return;
        // Connect is sent while the error box is open and must be refused, while the length
        // field's update notification must still go through.
        command(control::Connect);
        controls.setText(control::LengthEdit, "12.00");
        controls.command(control::LengthEdit, NOTIFY_UPDATE);
    });
    const std::int64_t sleptBefore = fake.clock.sleptMs();
    command(menu_item::SaveAs);  // no file chosen: "Error Saving Data" is shown

    EXPECT_TRUE(serial.openedPorts().empty()) << "Connect did not run";
    EXPECT_EQ(refusals(), 1);
    // A refusal costs exactly 1500 ms on the fake clock.
    EXPECT_EQ(fake.clock.sleptMs() - sleptBefore, 1500);
    EXPECT_EQ(fake.sound.played().back(), "/opt/oriel/Audio/WindowsError.wav");
    EXPECT_DOUBLE_EQ(record().vehicleLength, 12.0) << "the field notification reached the vehicle form";
    EXPECT_FALSE(main.state().modalOpen);
}

TEST_F(CommandTest, EveryCommandOfTheListIsRefusedWhileABoxIsOpen) {
    const int ids[] = {104,   105,   1111,  1110,  32838, 32777, 1156,  1114, 32808, 32821,
                       32810, 32803, 32812, 1170,  1172,  1175,  1174,  32798, 32845, 1177,
                       32844, 1112,  1173,  1113,  32840, 32837, 32842, 32839};
    // The busy flag is set by hand, so no box has to be open; all 28 ids are refused one by one.
    main.state().modalOpen = true;
    const std::size_t boxesBefore = fake.dialogs.boxes().size();
    for (const int id : ids) {
        EXPECT_TRUE(isRefusedWhileBusy(id)) << id;
        command(id);
    }
    // Each id adds one refusal and nothing else: no box, no dialog, no exit and no change of mode.
    EXPECT_EQ(refusals(), 28);
    EXPECT_EQ(fake.dialogs.boxes().size(), boxesBefore);
    EXPECT_EQ(fake.dialogs.fileDialogs().size(), 1u) << "only the start's";
    EXPECT_TRUE(fake.dialogs.aboutDialogs().empty());
    EXPECT_FALSE(window.ended);
    EXPECT_EQ(main.state().mode, MODE_IDLE);
    // Field controls are never in the refused list, so typing and choosing still reach the forms
    // while a box is open.
    for (const int field : {control::LengthEdit, control::ComPortCombo, control::SensorCountCombo,
                            control::LeftSideRadio}) {
        EXPECT_FALSE(isRefusedWhileBusy(field)) << field;
    }
}

TEST_F(CommandTest, EnterGoesToTheFieldWithTheFocus) {
    command(control::VehicleDetails);
    ASSERT_EQ(controls.focusedControl(), control::LengthEdit);
    controls.setText(control::LengthEdit, "12");
    // The default button commits the text of the focused field to the record and moves the focus
    // on to the cab width.
    command(control::EditDefaultButton);
    EXPECT_DOUBLE_EQ(record().vehicleLength, 12.0);
    EXPECT_EQ(controls.focusedControl(), control::CabWidthEdit);
}

TEST_F(CommandTest, ExportAndTheFetchesGoToTheEcuAndHoldOffOtherCommands) {
    // No ECU is connected, so the live data cannot be paused and nothing is sent.
    fake.dialogs.whileBoxOpen([&](const MessageBoxRequest& box) {
        // The GetConfig command sent during the Export box is the single refusal counted below.
        if (box.caption == "Export To ECU") command(menu_item::GetConfig);
    });
    command(control::ExportToEcu);
    EXPECT_EQ(boxCaptions(), (std::vector<std::string>{"Speed Signal Notice", "Export To ECU"}));
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(lastStatus(), "Failed to establish communications. Please retry.");
    EXPECT_FALSE(record().configurationExported);

    for (const int id : {menu_item::GetConfig, menu_item::GetInstallationLog, menu_item::GetErrorLog}) {
        command(id);
        EXPECT_EQ(lastStatus(), "Failed to establish communications. Please retry.") << id;
    }
    // statusShown searches all the messages, since the last one is the failure.
    EXPECT_TRUE(statusShown("Getting error log."));
    EXPECT_TRUE(serial.written().empty());
    EXPECT_FALSE(main.state().modalOpen);
}

TEST_F(CommandTest, ConnectAndDisconnectGoToTheLink) {
    main.link().state.comPort = 7;
    // With port 7 set, Connect opens only that port, and the lack of an answer gives the reset
    // message.
    command(control::Connect);  // no ECU answers
    EXPECT_EQ(serial.openedPorts(), std::vector<int>{7});
    EXPECT_EQ(lastStatus(), "Could not connect. Please reset ECU.");
    command(control::Disconnect);
    EXPECT_FALSE(main.state().connected);
}

TEST_F(CommandTest, AboutAndEcuDetailsHoldOffOtherCommands) {
    command(menu_item::About);
    command(menu_item::GetEcuDetails);
    ASSERT_EQ(fake.dialogs.aboutDialogs().size(), 1u);
    EXPECT_EQ(fake.dialogs.aboutDialogs().front().titleLine, "Oriel\xae Vantage  1.3.1");
    EXPECT_EQ(fake.dialogs.ecuDetailsDialogs().size(), 1u);
    EXPECT_FALSE(main.state().modalOpen);
}

TEST_F(CommandTest, TheComPortListAndTheChoiceRemembered) {
    const std::string config = std::string(kDocuments) + "/COM Port Configuration.txt";
    serial.ports = {3, 12};
    ASSERT_TRUE(WritePortConfig(fake.files, config, 12));
    main.comPorts().ReadConfiguration();
    command(control::RefreshComPorts);
    // The list holds "no file", then each port padded to two characters (" 3", "12"); item 2 is
    // port 12, read from the configuration file.
    EXPECT_EQ(controls.control(control::ComPortCombo).items, (std::vector<std::string>{"no file", " 3", "12"}));
    EXPECT_EQ(controls.selectedItem(control::ComPortCombo), 2);

    const struct {
        int item;
        int port;
    } choices[] = {{1, 3}, {0, -1}, {2, 12}};
    for (const auto& choice : choices) {
        controls.selectItem(control::ComPortCombo, choice.item);
        controls.command(control::ComPortCombo, NOTIFY_SELECTION_CHANGE);
        EXPECT_EQ(main.link().state.comPort, choice.port);
        EXPECT_EQ(fake.files.file(config), PortConfigText(config, choice.port));
    }

    // A port that went away is no longer offered, and "no file" is selected.
    serial.ports = {5};
    command(control::RefreshComPorts);
    EXPECT_EQ(controls.control(control::ComPortCombo).items, (std::vector<std::string>{"no file", " 5"}));
    // Once the remembered port is no longer offered, the selection falls back to item 0.
    EXPECT_EQ(controls.selectedItem(control::ComPortCombo), 0);
}

TEST_F(CommandTest, SaveAsAcceptsAndLocksACompletePage) {
    acceptPage(true, "truck");
    EXPECT_TRUE(main.vehicleForm().locked());
    EXPECT_EQ(main.vehicleForm().fileName(), folder() + "truck.nvc");
    EXPECT_TRUE(fake.files.file(folder() + "truck.nvc"));
    EXPECT_EQ(record().vehicleDataStatus, TEST_SUCCESS);
    EXPECT_FALSE(controls.isEnabled(control::LengthEdit));
    // The installation file names the vehicle file and holds "no file" for the sensors until the
    // sensor page is saved.
    EXPECT_NE(fake.files.file(folder() + "job.nif").value_or("").find("Qtruck#no file#"), std::string::npos);

    acceptPage(false, "six");
    EXPECT_TRUE(main.sensorForm().locked());
    EXPECT_NE(fake.files.file(folder() + "job.nif").value_or("").find("Qtruck#six#"), std::string::npos);
    EXPECT_EQ(lastStatus(), "Please select a COM port and connect to the ECU to proceed.");

    // The paint names the file of the page shown.
    canvas.clear();
    window.paint();
    bool named = false;
    for (const fakes::CanvasOp& op : canvas.ops(fakes::CanvasOp::Kind::Text)) {
        named = named || op.text == "Sensor file: six";
    }
    EXPECT_TRUE(named);
}

TEST_F(CommandTest, ATestStartSeesTheWholeDiagramWithoutThePages) {
    command(control::VehicleDetails);
    main.PrepareTestScreen();
    EXPECT_FALSE(controls.isVisible(control::LengthEdit));
    EXPECT_FALSE(controls.isVisible(control::SensorCountCombo));
    EXPECT_FALSE(canvas.ops(fakes::CanvasOp::Kind::Image).empty()) << "the vehicle is drawn";
}

TEST_F(CommandTest, CancelledLoadsAndSavesAreReported) {
    const struct {
        int page;
        int menuItem;
        const char* caption;
        const char* text;
    } cases[] = {
        {control::VehicleDetails, menu_item::SaveAs, "Error Saving Data", "The vehicle data has not been saved."},
        {control::SensorDetails, menu_item::SaveAs, "Error Saving Data", "The sensor data has not been saved."},
        {control::VehicleDetails, menu_item::Open, "Error Loading Data", "The vehicle data has not been loaded."},
        {control::SensorDetails, menu_item::Open, "Error Loading Data", "The sensor data has not been loaded."},
    };
    // No file dialog answer is queued, so each Save As or Open is cancelled and gives a warning
    // box that is checked word for word.
    for (const auto& c : cases) {
        command(c.page);
        command(c.menuItem);
        const MessageBoxRequest box = fake.dialogs.boxes().back();
        EXPECT_EQ(box.caption, c.caption);
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.icon, MessageIcon::Warning);
        EXPECT_FALSE(main.state().modalOpen);
    }
}

TEST_F(CommandTest, OpenLoadsAFileAndSavesTheInstallation) {
    putSensors();
    // The sensor file is written from a filled record, then the record's sensor data is cleared,
    // so the six rows can come only from the Open.
    ASSERT_TRUE(main.installationFiles().writeSensorFile(folder() + "six.nsc"));
    main.record().update([](InstallationRecord& r) { r.clearSensorData(); });
    command(control::SensorDetails);
    fake.dialogs.answerNextFileDialogs({folder() + "six"});
    command(menu_item::Open);
    EXPECT_EQ(record().sensorCount, 6);
    EXPECT_TRUE(controls.isVisible(kSensorRows[5].distanceEdit)) << "the rows loaded are shown";
    EXPECT_EQ(main.state().mode, MODE_SENSOR_PAGE);
    EXPECT_NE(fake.files.file(folder() + "job.nif").value_or("").find("#six#"), std::string::npos);
}

TEST_F(CommandTest, ResetFormAndLastConfiguration) {
    command(control::VehicleDetails);
    command(menu_item::LastConfiguration);
    EXPECT_EQ(lastStatus(), "There is no vehicle configuration file to open.");

    putSensors();
    // Showing the page here keeps these sensors as the last configuration, which Last
    // Configuration brings back after ResetForm.
    command(control::SensorDetails);  // the refresh keeps the last configuration
    command(menu_item::ResetForm);
    EXPECT_EQ(record().sensorCount, 0);
    EXPECT_EQ(main.sensorForm().fileName(), kNoFile);
    EXPECT_FALSE(controls.isVisible(kSensorRows[0].distanceEdit));

    command(menu_item::LastConfiguration);
    EXPECT_EQ(record().sensorCount, 6);
    EXPECT_TRUE(controls.isVisible(kSensorRows[5].distanceEdit));
}

struct EditDataCase {
    const char* name;
    bool vehicle;
    bool idleAfterwards;  // as after a connection, which leaves the mode idle
    MessageResult answer;
};

class EditDataTest : public CommandTest, public ::testing::WithParamInterface<EditDataCase> {};

TEST_P(EditDataTest, YesReleasesTheCurrentPage) {
    const EditDataCase& c = GetParam();
    // The other page is accepted first, so the page being edited is the one shown last.
    acceptPage(!c.vehicle, c.vehicle ? "six" : "truck");
    acceptPage(c.vehicle, c.vehicle ? "truck" : "six");
    if (c.idleAfterwards) main.state().mode = MODE_IDLE;
    // The two forms have different types, so one branch is cast to their common base
    // DataPageEditor for the conditional.
    const DataPageEditor& form = c.vehicle ? static_cast<const DataPageEditor&>(main.vehicleForm()) : main.sensorForm();
    const DataPageEditor& other = c.vehicle ? static_cast<const DataPageEditor&>(main.sensorForm()) : main.vehicleForm();
    const int field = c.vehicle ? control::LengthEdit : kSensorRows[0].distanceEdit;

    fake.dialogs.answerNextBoxes({c.answer});
    command(menu_item::EditData);
    const MessageBoxRequest box = fake.dialogs.boxes().back();
    EXPECT_EQ(box.caption, "Edit Data Warning");
    EXPECT_EQ(box.text, std::string("Are you sure you want to edit the ") + (c.vehicle ? "vehicle" : "sensor") +
                            " details?      \n\nIf you select \"Yes\" then you will have to repeat all of the tests "
                            "except the turn test.");
    EXPECT_EQ(box.defaultButton, 1);

    // Only Yes releases the page: it unlocks the form, enables the field, sets the status to
    // TEST_IN_PROGRESS and resets the file name to kNoFile. No leaves everything as it was.
    const bool released = c.answer == MessageResult::Yes;
    const InstallationRecord r = record();
    EXPECT_EQ(form.locked(), !released);
    EXPECT_EQ(controls.isEnabled(field), released);
    EXPECT_EQ(c.vehicle ? r.vehicleDataStatus : r.sensorDataStatus, released ? TEST_IN_PROGRESS : TEST_SUCCESS);
    EXPECT_EQ(form.fileName() == kNoFile, released);
    EXPECT_TRUE(other.locked()) << "the other page is untouched";
    EXPECT_FALSE(main.state().modalOpen);
}

// Five cases: each page answered Yes and No, and the sensor page released with Yes after the mode
// was set to idle.
INSTANTIATE_TEST_SUITE_P(Pages, EditDataTest,
                         ::testing::Values(EditDataCase{"VehicleYes", true, false, MessageResult::Yes},
                                           EditDataCase{"VehicleNo", true, false, MessageResult::No},
                                           EditDataCase{"SensorYes", false, false, MessageResult::Yes},
                                           EditDataCase{"SensorNo", false, false, MessageResult::No},
                                           EditDataCase{"SensorPageWhileIdle", false, true, MessageResult::Yes}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace oriel
