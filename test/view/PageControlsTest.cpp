/*
 * Tests PageControls through a ViewFixture: each test writes the shared installation record, calls
 * one PageControls method to show, lock, enable or fill page controls, then reads visibility,
 * enabled state, menu items and list contents back from the in-memory controls fake. Expectations
 * depend on the record's counts and statuses at the moment of the call, so several tests change
 * the record and call the same method again.
 */
#include "view/PageControls.h"

#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "resources/ControlIds.h"
#include "resources/ControlRows.h"

namespace oriel {
namespace {

using control::SensorCountCombo;
using menu_item::EditData;

// With a sensor count of 4, the zero-based rows 0 to 3 must be visible and every later row hidden;
// the count combo shows with the rows, and hiding the page hides the rows and the combo alike.
TEST(PageControlsTest, SensorRowsBeyondTheNumberOfSensorsAreHidden) {
    ViewFixture fixture;
    fixture.record.update([](InstallationRecord& r) { r.sensorCount = 4; });
    fixture.view.pages().ShowSensorControls(true);
    for (int n = 0; n < kMaxSensors; ++n) {
        const SensorRowControls& row = kSensorRows[static_cast<std::size_t>(n)];
        for (int id : {row.label, row.distanceEdit, row.heightEdit, row.sleeveText, row.typeText}) {
            EXPECT_EQ(fixture.controls.isVisible(id), n < 4) << "row " << n + 1 << " control " << id;
        }
    }
    EXPECT_TRUE(fixture.controls.isVisible(SensorCountCombo));

    fixture.view.pages().ShowSensorControls(false);
    EXPECT_FALSE(fixture.controls.isVisible(kSensorRows[0].distanceEdit));
    EXPECT_FALSE(fixture.controls.isVisible(SensorCountCombo));
}

TEST(PageControlsTest, AxleRowsFollowAChosenNumberOfAxles) {
    ViewFixture fixture;
    PageControls& pages = fixture.view.pages();
    pages.ShowVehicleControls(true);
    // The record's axle count is still at its default here, and the test expects even the seventh
    // row's type list to be visible.
    EXPECT_TRUE(fixture.controls.isVisible(kAxleRows[6].typeCombo)) << "no number chosen yet: every row";
    fixture.record.update([](InstallationRecord& r) { r.axleCount = 3; });
    // Calling again after the count changes re-evaluates every row: with 3 axles, index 2 (axle 3)
    // is shown and index 3 is hidden.
    pages.ShowVehicleControls(true);
    EXPECT_TRUE(fixture.controls.isVisible(kAxleRows[2].distanceEdit));
    EXPECT_FALSE(fixture.controls.isVisible(kAxleRows[3].distanceEdit));
    pages.ShowVehicleControls(false);
    EXPECT_FALSE(fixture.controls.isVisible(kAxleRows[0].label));
    EXPECT_FALSE(fixture.controls.isVisible(control::LengthEdit));
}

// EditData should end enabled only when the data status is TEST_SUCCESS and the page is being
// shown; an in-progress status or hiding the page leaves it disabled.
TEST(PageControlsTest, EditDataOnlyForAcceptedDataOfThePageShown) {
    struct Case {
        std::int32_t status;
        bool show;
        bool editData;
    };
    for (const Case& c : {Case{TEST_IN_PROGRESS, true, false}, Case{TEST_SUCCESS, true, true},
                          Case{TEST_SUCCESS, false, false}, Case{TEST_NOT_DONE, false, false}}) {
        ViewFixture fixture;
        fixture.record.update([&c](InstallationRecord& r) {
            r.vehicleDataStatus = c.status;
            r.sensorDataStatus = c.status;
        });
        fixture.view.pages().ShowVehicleControls(c.show);
        EXPECT_EQ(fixture.controls.menuItemEnabled(EditData), c.editData) << "vehicle " << c.status << c.show;
        // Setting the item to the opposite of the expectation proves ShowSensorControls writes it
        // itself rather than keeping what the vehicle call left.
        fixture.controls.setMenuItemEnabled(EditData, !c.editData);
        fixture.view.pages().ShowSensorControls(c.show);
        EXPECT_EQ(fixture.controls.menuItemEnabled(EditData), c.editData) << "sensor " << c.status << c.show;
    }
}

TEST(PageControlsTest, FileMenuAndLockedFields) {
    using namespace menu_item;
    ViewFixture fixture;
    PageControls& pages = fixture.view.pages();
    // Save As starts disabled so the test can show that enabling the file menu leaves it off,
    // while disabling the menu turns off all four items.
    fixture.controls.setMenuItemEnabled(SaveAs, false);
    pages.EnableFileMenu(true);
    EXPECT_TRUE(fixture.controls.menuItemEnabled(Open));
    EXPECT_FALSE(fixture.controls.menuItemEnabled(SaveAs)) << "enabling leaves Save As alone";
    fixture.controls.setMenuItemEnabled(SaveAs, true);
    pages.EnableFileMenu(false);
    for (int item : {Open, ResetForm, LastConfiguration, SaveAs}) EXPECT_FALSE(fixture.controls.menuItemEnabled(item));

    fixture.record.update([](InstallationRecord& r) {
        r.axleCount = 2;
        r.sensorCount = 5;
    });
    // With 2 axles only rows 0 and 1 are locked; the test expects EditData to stay enabled after
    // the vehicle fields are locked.
    pages.EnableVehicleFields(false);
    EXPECT_FALSE(fixture.controls.isEnabled(control::LengthEdit));
    EXPECT_FALSE(fixture.controls.isEnabled(kAxleRows[1].typeCombo));
    EXPECT_TRUE(fixture.controls.isEnabled(kAxleRows[2].typeCombo)) << "rows not in use are left alone";
    EXPECT_TRUE(fixture.controls.menuItemEnabled(EditData));
    // Unlocking the sensor fields enables row 5's height edit (index 4, within the count of 5) and
    // turns EditData off while Open stays on.
    pages.EnableSensorFields(true);
    EXPECT_TRUE(fixture.controls.isEnabled(kSensorRows[4].heightEdit));
    EXPECT_FALSE(fixture.controls.menuItemEnabled(EditData));
    EXPECT_TRUE(fixture.controls.menuItemEnabled(Open));
    // Locking disables the type text but not the sleeve text, and Save As ends disabled.
    pages.EnableSensorFields(false);
    EXPECT_FALSE(fixture.controls.isEnabled(kSensorRows[4].typeText));
    EXPECT_TRUE(fixture.controls.isEnabled(kSensorRows[4].sleeveText)) << "the sleeve is not among the fields";
    EXPECT_FALSE(fixture.controls.menuItemEnabled(SaveAs));
}

// Axle 1's list offers only "Steering", selected even though the stored type is AXLE_FIXED; later
// lists hold "", "Steering", "Fixed" and select the stored type as the item index, so type 7
// selects nothing (-1). Rows past the count of 3 end empty, including row 5's stale item, so every
// list is cleared before filling.
TEST(PageControlsTest, AxleTypeListsOfferSteeringFirstAndSelectTheStoredType) {
    ViewFixture fixture;
    InstallationRecord vehicle;
    vehicle.axleCount = 3;
    vehicle.axleType = {AXLE_FIXED, AXLE_FIXED, 7, AXLE_STEERING, 0, 0, 0};
    fixture.controls.addItem(kAxleRows[5].typeCombo, "left over");
    fixture.view.pages().FillAxleTypeLists(vehicle);

    const auto axle1 = fixture.controls.control(kAxleRows[0].typeCombo);
    EXPECT_EQ(axle1.items, std::vector<std::string>{"Steering"});
    EXPECT_EQ(axle1.selected, 0) << "axle 1 is always steering";
    const auto axle2 = fixture.controls.control(kAxleRows[1].typeCombo);
    EXPECT_EQ(axle2.items, (std::vector<std::string>{"", "Steering", "Fixed"}));
    EXPECT_EQ(axle2.selected, AXLE_FIXED);
    EXPECT_EQ(fixture.controls.selectedItem(kAxleRows[2].typeCombo), -1) << "type 7 matches no item";
    EXPECT_TRUE(fixture.controls.control(kAxleRows[3].typeCombo).items.empty()) << "axle 4 is not in use";
    EXPECT_TRUE(fixture.controls.control(kAxleRows[5].typeCombo).items.empty()) << "every list is emptied";
}

// Two fills in a row must still give just "5" and "6"; the selection is the count minus 5 for 5
// and 6, and -1 for any other count such as 4 or 0.
TEST(PageControlsTest, SensorCountListSelectsTheCount) {
    for (const auto& [count, selected] : {std::pair{5, 0}, std::pair{6, 1}, std::pair{4, -1}, std::pair{0, -1}}) {
        ViewFixture fixture;
        InstallationRecord sensors;
        sensors.sensorCount = count;
        fixture.view.pages().FillSensorCountList(sensors);
        fixture.view.pages().FillSensorCountList(sensors);
        EXPECT_EQ(fixture.controls.control(SensorCountCombo).items, (std::vector<std::string>{"5", "6"}));
        EXPECT_EQ(fixture.controls.selectedItem(SensorCountCombo), selected) << count;
    }
}

}  // namespace
}  // namespace oriel
