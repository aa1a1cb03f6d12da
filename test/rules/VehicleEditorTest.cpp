/*
 * Tests the vehicle page's editor through EditorFixture. Each test first opens the page, then
 * drives fields with the fixture's enter, typeInto, choose, pressEnter and notify helpers. It then
 * checks the stored record through snapshot(), the controls' focus, enabled and visible state and
 * text, the status calls and the view's counters. putLength and putVehicle write the record
 * directly, so a test can start from stored values without producing any field events or messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFixture.h"
#include "resources/ControlIds.h"
#include "resources/ControlRows.h"

namespace oriel {
namespace {

// Short names for the controls driven below; kAxle is indexed by axle, and each row has a
// distanceEdit and a typeCombo.
constexpr int kLength = control::LengthEdit;
constexpr int kCab = control::CabWidthEdit;
constexpr int kTyre = control::TyreDiameterEdit;
constexpr int kAxleCount = control::AxleCountCombo;
const auto& kAxle = kAxleRows;

class VehicleEditorTest : public EditorFixture {
protected:
    // Sets the controls up before the refresh fills them from the record, in the same order for
    // every test.
    void openPage() {
        vehicle.setUpControls();
        vehicle.refreshVehicleEditor();
    }
    // Writes the length straight into the shared record, with no field event, so no status message
    // or focus change follows.
    void putLength(double length) {
        record.update([&](InstallationRecord& r) { r.vehicleLength = length; });
    }
    double length() const { return snapshot().vehicleLength; }
};

TEST_F(VehicleEditorTest, TheFitterIsLedFromFieldToFieldUntilThePageIsComplete) {
    openPage();
    EXPECT_EQ(controls.focusedControl(), kLength);
    EXPECT_TRUE(controls.isEnabled(kLength));
    EXPECT_FALSE(controls.isEnabled(kCab));
    EXPECT_FALSE(controls.isEnabled(kAxleCount));

    // Selects which fixture helper a step calls: enter, typeInto, choose or pressEnter (for
    // EnterOn, which passes no text).
    enum Action { Enter, Type, Choose, EnterOn };
    struct Step {
        Action action;
        int id;
        const char* text;  // or the item chosen, for Choose
        int item;
        int focusAfter;
        int lastEnabled;   // the last field now enabled
        int firstDisabled; // 0: every field enabled
    };
    // Each row is one step with the focus and enabled state expected after it. Typing "2.50" alone
    // moves on because it has two decimals. Choosing item 0 of the axle count gives two axles.
    // Item 2 of a type list is Fixed, from the list {"", "Steering", "Fixed"}.
    const Step steps[] = {
        {Enter, kLength, "12", 0, kCab, kCab, kTyre},
        {Type, kCab, "2.50", 0, kTyre, kTyre, kAxleCount},
        {Enter, kTyre, "1", 0, control::RightSideRadio, kAxleCount, kAxle[0].distanceEdit},
        {EnterOn, control::RightSideRadio, "", 0, kAxleCount, kAxleCount, kAxle[0].distanceEdit},
        {Choose, kAxleCount, "", 0, kAxle[0].distanceEdit, kAxle[0].typeCombo, kAxle[1].distanceEdit},
        {Enter, kAxle[0].distanceEdit, "1.5", 0, kAxle[0].typeCombo, kAxle[1].typeCombo, 0},
        {Enter, kAxle[1].distanceEdit, "7.5", 0, kAxle[1].typeCombo, kAxle[1].typeCombo, 0},
        {Choose, kAxle[1].typeCombo, "", 2, kAxle[1].typeCombo, kAxle[1].typeCombo, 0},
    };
    for (const Step& step : steps) {
        switch (step.action) {
            case Enter: enter(step.id, step.text); break;
            case Type: typeInto(step.id, step.text); break;
            case Choose: choose(step.id, step.item); break;
            case EnterOn: pressEnter(step.id); break;
        }
        // Declared after the action, so it labels only the expectations that follow with the
        // control's id.
        SCOPED_TRACE(step.id);
        EXPECT_EQ(controls.focusedControl(), step.focusAfter);
        EXPECT_TRUE(controls.isEnabled(step.lastEnabled));
        if (step.firstDisabled) {
            EXPECT_FALSE(controls.isEnabled(step.firstDisabled));
        }
    }

    const InstallationRecord r = snapshot();
    EXPECT_EQ(r.vehicleLength, 12);
    EXPECT_EQ(r.cabWidth, 2.5);
    EXPECT_EQ(r.tyreDiameter, 1);
    EXPECT_EQ(r.fittingSide, FITTING_RIGHT);
    EXPECT_EQ(r.axleCount, 2);
    EXPECT_EQ(r.axleDistance[1], 7.5);
    EXPECT_EQ(r.axleType[1], AXLE_FIXED);
    // Accepted entries are rewritten with two decimals, so "12" shows as "12.00".
    EXPECT_EQ(controls.text(kLength), "12.00");
    EXPECT_EQ(controls.text(kAxle[0].distanceEdit), "1.50");
    // 12 m gives a scale of 18. In LoadedFilesGiveThePageItsFileAndTheDiagramItsScale, 16 m gives
    // 22; both are 6 m above the length.
    EXPECT_EQ(view.scaleLength, 18.0);
    // Only two axles were chosen, so the third row is hidden.
    EXPECT_FALSE(controls.isVisible(kAxle[2].distanceEdit));
    // Complete but not saved: the fitter is asked to save or load, and the page stays open.
    EXPECT_EQ(view.filePanels.back(), std::make_pair(true, std::string(kNoFile)));
    // The data stays in progress until it is saved, even though every field is filled.
    EXPECT_EQ(r.vehicleDataStatus, TEST_IN_PROGRESS);
    EXPECT_TRUE(controls.menuItemEnabled(menu_item::SaveAs));
    EXPECT_FALSE(vehicle.locked());
    // Completing the page writes the last-vehicle copy, with the length in the same two-decimal
    // form.
    EXPECT_NE(platform.files.file(kLastVehicle).value_or("").find("# Vehicle length: 12.00"), std::string::npos);
}

TEST_F(VehicleEditorTest, TextsThatAreNotNumbersAreRefusedOnEnterAndStoreNothing) {
    openPage();
    putLength(12);
    // A comma, a sign, an exponent and a leading space each make the text not a number. It is
    // refused with the same message, and the stored 12 is kept.
    for (const char* text : {"1,5", "-2", "1e1", " 12"}) {
        enter(kLength, text);
        EXPECT_EQ(lastCall(), std::string("status red: Invalid input: \"") + text + "\". Please enter a valid number.");
        EXPECT_EQ(length(), 12) << text;
    }
    // A lone point reads as 0, which the range then refuses.
    enter(kLength, ".");
    EXPECT_EQ(lastMessage(), "Invalid input: \".\". The vehicle length must be between 5.20m and 20m.");
    // Unlike the texts above, a range refusal clears the stored value and keeps the focus on the
    // field.
    EXPECT_EQ(length(), 0);
    EXPECT_EQ(controls.focusedControl(), kLength);
}

TEST_F(VehicleEditorTest, TypingTakesAValueOnlyOnceItHasTwoDecimals) {
    openPage();
    // The mode starts idle so the test can show that typing switches it to the vehicle page.
    session.mode = MODE_IDLE;
    // None of these has two decimals, so nothing is stored until Enter takes "12.5".
    for (const char* text : {"1", "12", "12.", "12.5"}) typeInto(kLength, text);
    EXPECT_EQ(length(), 0);
    EXPECT_EQ(session.mode, MODE_VEHICLE_PAGE);
    pressEnter(kLength);
    EXPECT_EQ(length(), 12.5);

    // The field's own rewrite, or the stored value typed again, is not taken again.
    const auto callsBefore = status.calls().size();
    const int redrawsBefore = view.redraws;
    // "12.50" matches the stored 12.5, so neither a status call nor a redraw follows.
    typeInto(kLength, "12.50");
    EXPECT_EQ(status.calls().size(), callsBefore);
    EXPECT_EQ(view.redraws, redrawsBefore);

    // Two decimals and a new value, so it is taken without Enter.
    typeInto(kLength, "12.75");
    EXPECT_EQ(length(), 12.75);

    // A running test keeps its mode when a field is rewritten under it.
    session.mode = MODE_SENSOR_WALKTHROUGH;
    // The field is rewritten and then left, the way the page rewrites a field under a running
    // test, before typing resumes.
    controls.setText(kLength, "12.70");
    notify(NOTIFY_KILL_FOCUS, kLength);
    typeInto(kLength, "12.75");
    EXPECT_EQ(session.mode, MODE_SENSOR_WALKTHROUGH);
}

// Leaving a field puts back the stored value. "abc" becomes "12.50", and the unset cab width shows
// as empty text.
TEST_F(VehicleEditorTest, LeavingAFieldShowsItsStoredValue) {
    openPage();
    putLength(12.5);
    controls.setText(kLength, "abc");
    notify(NOTIFY_KILL_FOCUS, kLength);
    EXPECT_EQ(controls.text(kLength), "12.50");
    controls.setText(kCab, "3");
    notify(NOTIFY_KILL_FOCUS, kCab);
    EXPECT_EQ(controls.text(kCab), "");
}

// Only Enter checks for access codes. An exact code switches engineering mode and shows a blue
// message. Variants that switch nothing still produce an empty blue message, and every text ends
// in the red number refusal.
TEST_F(VehicleEditorTest, AccessCodesSwitchEngineeringModeAndAreThenRefusedAsNumbers) {
    struct Case {
        const char* text;
        bool engineeringBefore;
        bool engineeringAfter;
        const char* message;  // shown before the refusal
    };
    const Case cases[] = {
        {"4308Qe", false, true, "Engineering mode active."},
        {"4308Qx", true, false, "Standard mode active."},
        {"4308QE", true, true, ""},
        {"4308Qe1", false, false, ""},
        {" 4308Qe", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The page is reopened for each case so that no focus or status state carries over.
        openPage();
        putLength(12);
        view.engineeringMode = c.engineeringBefore;
        // The menu item is set to match the starting mode, so the check after Enter shows that it
        // follows the switch.
        controls.setMenuItemEnabled(menu_item::SendFirmware, c.engineeringBefore);
        // Cleared so that the expected list holds exactly the blue call and then the red call.
        status.clear();
        enter(kLength, c.text);
        EXPECT_EQ(view.engineeringMode, c.engineeringAfter);
        EXPECT_EQ(controls.menuItemEnabled(menu_item::SendFirmware), c.engineeringAfter);
        const std::vector<std::string> expected = {
            std::string("status blue: ") + c.message,
            std::string("status red: Invalid input: \"") + c.text + "\". Please enter a valid number."};
        EXPECT_EQ(status.calls(), expected);
        EXPECT_EQ(length(), 12);
    }
    // Only Enter looks for a code.
    view.engineeringMode = false;
    typeInto(kLength, "4308Qe");
    EXPECT_FALSE(view.engineeringMode);
}

TEST_F(VehicleEditorTest, RefusalsClearTheFieldAndReturnTheFocusToIt) {
    // On a 12 m vehicle, 11.6 is refused as too near the back, while 11.5 is accepted by the
    // rules.
    putVehicle(12, {1.5, 7.5});
    openPage();
    enter(kAxle[1].distanceEdit, "11.6");
    EXPECT_EQ(lastMessage(),
              "Invalid input: \"11.6\". The axle at position 2 should not be this close to the back of the vehicle.");
    EXPECT_EQ(snapshot().axleDistance[1], 0);
    EXPECT_EQ(controls.focusedControl(), kAxle[1].distanceEdit);
    // A refused second axle draws no first-axle guide. A refused first axle at 0.4, below the 0.5
    // limit, draws one.
    EXPECT_EQ(view.firstAxleGuides, 0);

    enter(kAxle[0].distanceEdit, "0.4");
    EXPECT_EQ(controls.focusedControl(), kAxle[0].distanceEdit);
    EXPECT_EQ(view.firstAxleGuides, 1);

    enter(kAxle[0].distanceEdit, "0.5");
    // Acceptance clears the message and stores the distance.
    EXPECT_EQ(lastMessage(), "");
    EXPECT_EQ(snapshot().axleDistance[0], 0.5);
}

TEST_F(VehicleEditorTest, FewerAxlesHideTheirRowsButKeepTheirDistances) {
    putVehicle(12, {1.5, 3.5, 5.5, 7.5, 9.5});
    openPage();
    // Five axles select item 3, because the item is the count minus two; item 1 therefore gives
    // three axles.
    EXPECT_EQ(controls.selectedItem(kAxleCount), 3);
    choose(kAxleCount, 1);
    const InstallationRecord r = snapshot();
    EXPECT_EQ(r.axleCount, 3);
    // Hidden rows keep their distances, so choosing more axles again brings them back.
    EXPECT_EQ(r.axleDistance[3], 7.5);
    EXPECT_EQ(r.axleDistance[4], 9.5);
    EXPECT_TRUE(controls.isVisible(kAxle[2].distanceEdit));
    EXPECT_FALSE(controls.isVisible(kAxle[3].distanceEdit));
    EXPECT_FALSE(controls.isVisible(kAxle[4].typeCombo));
    EXPECT_FALSE(controls.isEnabled(kAxle[3].distanceEdit));
    // The three axles in use are complete: the page is offered for saving.
    EXPECT_EQ(view.filePanels.back().first, true);
    // With a distance already there, no hint and no guide.
    EXPECT_EQ(view.firstAxleGuides, 0);
}

TEST_F(VehicleEditorTest, ChoosingTheAxleCountExplainsTheAxleDistance) {
    putVehicle(12, {});
    openPage();
    // Item 0 gives two axles. With no distances stored yet, the page explains the measurement,
    // draws the guide and moves the focus to the first distance.
    choose(kAxleCount, 0);
    EXPECT_EQ(lastCall(),
              "status blue: The axle distance is measured from the front of the vehicle to the centre of each axle.");
    EXPECT_EQ(view.firstAxleGuides, 1);
    EXPECT_EQ(controls.focusedControl(), kAxle[0].distanceEdit);
    // The new row's list offers the types.
    EXPECT_EQ(controls.control(kAxle[1].typeCombo).items, (std::vector<std::string>{"", "Steering", "Fixed"}));
}

TEST_F(VehicleEditorTest, TheFirstAxleAlwaysSteers) {
    putVehicle(12, {1.5, 7.5});
    // The stored Fixed type is replaced by Steering when the page opens, since the first row's
    // list offers only Steering.
    record.update([](InstallationRecord& r) { r.axleType[0] = AXLE_FIXED; });
    openPage();
    EXPECT_EQ(controls.control(kAxle[0].typeCombo).items, std::vector<std::string>{"Steering"});
    choose(kAxle[0].typeCombo, 2);  // not in its list: nothing is selected
    EXPECT_EQ(snapshot().axleType[0], AXLE_STEERING);
    EXPECT_EQ(controls.focusedControl(), kAxle[1].distanceEdit);

    // Item 0 is the empty entry. It stores AXLE_NOT_SET and keeps the focus on the list.
    choose(kAxle[1].typeCombo, 0);
    EXPECT_EQ(snapshot().axleType[1], AXLE_NOT_SET);
    EXPECT_EQ(controls.focusedControl(), kAxle[1].typeCombo);
    // Scrolling through a list does not choose.
    controls.selectItem(kAxle[1].typeCombo, 1);
    // A selection change without a close-up is only scrolling, so nothing is stored.
    notify(NOTIFY_SELECTION_CHANGE, kAxle[1].typeCombo);
    EXPECT_EQ(snapshot().axleType[1], AXLE_NOT_SET);
}

TEST_F(VehicleEditorTest, TheFittingSideFollowsTheButtons) {
    openPage();
    // A click sets the side but not the focus; Enter on a button sets it and moves on to the axle
    // count.
    notify(NOTIFY_CLICKED, control::LeftSideRadio);
    EXPECT_EQ(snapshot().fittingSide, FITTING_LEFT);
    EXPECT_TRUE(controls.isChecked(control::LeftSideRadio));
    EXPECT_EQ(controls.focusedControl(), kLength);  // a click leaves the focus where it is
    pressEnter(control::RightSideRadio);
    EXPECT_EQ(snapshot().fittingSide, FITTING_RIGHT);
    EXPECT_FALSE(controls.isChecked(control::LeftSideRadio));
    EXPECT_EQ(controls.focusedControl(), kAxleCount);
}

TEST_F(VehicleEditorTest, LoadedFilesGiveThePageItsFileAndTheDiagramItsScale) {
    putVehicle(16, {1.5, 12.0});
    ASSERT_TRUE(files.writeVehicleFile("/data/coach.nvc"));
    // Set away from the default so that clearData can be seen resetting it to 15 with no length.
    view.scaleLength = 20.0;
    vehicle.clearData();
    EXPECT_EQ(view.scaleLength, 15.0);
    EXPECT_EQ(length(), 0);

    // With the file loaded, the page keeps the full path, and the record keeps only the base name
    // without folder or extension.
    ASSERT_TRUE(vehicle.loadFile("/data/coach"));  // the extension is added as the reader does
    EXPECT_EQ(length(), 16);
    EXPECT_EQ(view.scaleLength, 22.0);
    EXPECT_EQ(vehicle.fileName(), "/data/coach.nvc");
    EXPECT_EQ(snapshot().vehicleFilePath, "coach");

    // A failed load shows a box and keeps the file name from the last successful load.
    EXPECT_FALSE(vehicle.loadFile("/data/missing.nvc"));
    EXPECT_EQ(platform.dialogs.boxes().back().text, "Could not open file.");
    EXPECT_EQ(vehicle.fileName(), "/data/coach.nvc");
}

TEST_F(VehicleEditorTest, TheLastConfigurationBringsBackTheDataLastEdited) {
    putVehicle(12, {1.5, 7.5});
    openPage();  // writes the copy
    vehicle.clearData();
    vehicle.refreshVehicleEditor();  // without a length the copy is kept as it was
    ASSERT_TRUE(vehicle.loadLastConfiguration());
    EXPECT_EQ(length(), 12);
    EXPECT_EQ(snapshot().axleDistance[1], 7.5);
    // The copy is not a named file, so the page reports no file after loading it.
    EXPECT_EQ(vehicle.fileName(), kNoFile);
}

}  // namespace
}  // namespace oriel
