/*
 * These tests drive the sensor page editor end to end through the fixture. They cover choosing a
 * count and typing distances and heights one field at a time. They check focus moves, refusals,
 * warnings, sleeve recommendations and what is written to the last-sensor file. Vehicle and sensor
 * data go straight into the shared record, so each rule sees both. openPage must run before any
 * entry, because it sets up the controls that later visibility and focus checks read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "resources/ControlIds.h"
#include "resources/ControlRows.h"

namespace oriel {
namespace {

// These are short names for the count list and for the per-row control ids of each sensor.
constexpr int kCount = control::SensorCountCombo;
const auto& kRow = kSensorRows;

class SensorEditorTest : public EditorFixture {
protected:
    SensorEditorTest() { session.mode = MODE_SENSOR_PAGE; }
    void openPage() {
        sensors.setUpControls();
        sensors.refreshSensorEditor();
    }
    /// Six sensors at 1.0 m, spread to 7.2 m; the last not yet entered.
    void putFiveOfSix() { putSensors({0.5, 2.3, 4.1, 5.6, 7.2, 0}, {1.0, 1.0, 1.0, 1.0, 1.0, 0}); }
    // This searches every status call, not just the last, because later calls can follow the one a
    // case looks for.
    bool shown(const std::string& call) const {
        const auto calls = status.calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

// With no sensor count, only the count list is enabled and focused, the fitter is asked to choose
// it, and no last-sensor file is written. Once the mode is the vehicle page, a sensor refresh
// posts no status message.
TEST_F(SensorEditorTest, WithoutACountOnlyTheCountCanBeChosen) {
    putVehicle();
    openPage();
    EXPECT_EQ(controls.focusedControl(), kCount);
    EXPECT_TRUE(controls.isEnabled(kCount));
    EXPECT_FALSE(controls.isEnabled(kRow[0].distanceEdit));
    EXPECT_EQ(lastCall(), "status blue: Please select the number of sensors.");
    EXPECT_FALSE(platform.files.file(kLastSensors));

    status.clear();
    session.mode = MODE_VEHICLE_PAGE;
    sensors.refreshSensorEditor();
    EXPECT_TRUE(status.statusMessages().empty());
}

TEST_F(SensorEditorTest, ASixSensorLayoutTypedInGetsItsSleeves) {
    putVehicle(10, {1.5, 7.0});
    openPage();
    // Item 1 of the count list gives six sensors. Rows up to the sixth are shown, the seventh row
    // is hidden, and focus moves to the first distance.
    choose(kCount, 1);
    EXPECT_EQ(snapshot().sensorCount, 6);
    EXPECT_TRUE(controls.isVisible(kRow[5].heightEdit));
    EXPECT_FALSE(controls.isVisible(kRow[6].distanceEdit));
    EXPECT_EQ(controls.focusedControl(), kRow[0].distanceEdit);

    const char* distances[] = {"0.5", "2", "3.5", "5", "6.5", "8"};
    const char* heights[] = {"1.2", "1.2", "0.8", "1.2", "1", "0.8"};
    // Entering a distance moves focus to that row's height, and entering a height moves it to the
    // next row's distance. The next distance stays disabled until the row is finished.
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k + 1);
        enter(kRow[k].distanceEdit, distances[k]);
        EXPECT_EQ(controls.focusedControl(), kRow[k].heightEdit);
        // For the sixth sensor the seventh row's distance is checked instead.
        EXPECT_FALSE(controls.isEnabled(k + 1 < 6 ? kRow[k + 1].distanceEdit : kRow[6].distanceEdit));
        enter(kRow[k].heightEdit, heights[k]);
        if (k + 1 < 6) {
            EXPECT_EQ(controls.focusedControl(), kRow[k + 1].distanceEdit);
        }
    }
    EXPECT_TRUE(platform.dialogs.boxes().empty());  // the last sensor is 2.00 m from the back

    // The running mean of the cones worked out by hand in the sleeve tests.
    const char* sleeves[] = {"+11 deg", "+11 deg", "+18 deg", "+5 deg", "+18 deg", "+26 deg"};
    const char* types[] = {"White", "White", "Black", "Black", "White", "White"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(controls.text(kRow[k].sleeveText), sleeves[k]) << k + 1;
        EXPECT_EQ(controls.text(kRow[k].typeText), types[k]) << k + 1;
    }
    // coneSum is the total of the six minimum cone heights and coneHeight is their mean: 4.8532 /
    // 6 = 0.8089.
    EXPECT_NEAR(sensors.coneHeight(), 0.8089, 1e-4);
    EXPECT_NEAR(sensors.coneSum(), 4.8532, 1e-4);
    EXPECT_EQ(view.filePanels.back(), std::make_pair(true, std::string(kNoFile)));
    EXPECT_TRUE(controls.menuItemEnabled(menu_item::SaveAs));
    // The finished layout is also written to the last-sensor file, and its header gives the count.
    EXPECT_NE(platform.files.file(kLastSensors).value_or("").find("# No of sensors   : 6"), std::string::npos);
}

// On a 12 m vehicle the sixth sensor at 9 m leaves 3.00 m uncovered. This raises one information
// box, yet the distance is stored and focus moves on. After the vehicle is shortened to 11 m, the
// same entry leaves 2.00 m and adds no box.
TEST_F(SensorEditorTest, AnUncoveredRearIsWarnedAboutButAccepted) {
    putVehicle(12);
    putFiveOfSix();
    openPage();
    enter(kRow[5].distanceEdit, "9");
    const auto boxes = platform.dialogs.boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Vehicle Coverage Warning");
    EXPECT_EQ(boxes[0].text,
              "The last sensor is 3.00 metres from the back of the vehicle.\n\nThe whole of the vehicle will not be "
              "covered by the current sensor setup. This setup is permitted but not recommended.");
    EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(boxes[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(snapshot().sensorDistance[5], 9);
    EXPECT_DOUBLE_EQ(sensors.lastSensorToBack(), 3.0);
    EXPECT_EQ(controls.focusedControl(), kRow[5].heightEdit);

    // 2.00 m from the back is covered.
    record.update([](InstallationRecord& r) { r.vehicleLength = 11.0; });
    enter(kRow[5].distanceEdit, "9.0");
    EXPECT_EQ(platform.dialogs.boxes().size(), 1u);
}

// Sensor 2 is at the steering axle's 1.5 m. At 1.05 m it is flagged in red but stored; at 1.1 m
// the flag and the message clear.
TEST_F(SensorEditorTest, ASensorBesideASteeringWheelIsFlaggedButAccepted) {
    putVehicle(12, {1.5, 7.5});
    putSensors({0.5, 1.5, 0, 0, 0, 0}, {1.0});
    openPage();
    enter(kRow[1].heightEdit, "1.05");
    EXPECT_TRUE(shown("status red: Sensor 2 is close to a steering wheel and should be \nchecked for wheel "
                      "detection during the sensor clearance test."));
    EXPECT_TRUE(sensors.nearSteeringWheel(1));
    EXPECT_EQ(snapshot().sensorHeight[1], 1.05);
    EXPECT_EQ(controls.focusedControl(), kRow[2].distanceEdit);

    enter(kRow[1].heightEdit, "1.1");
    EXPECT_FALSE(sensors.nearSteeringWheel(1));
    EXPECT_EQ(lastMessage(), "");
}

TEST_F(SensorEditorTest, RefusedEntriesAskTheDiagramForTheirGuide) {
    putVehicle(12);
    putSensors({0.5, 2.0, 0, 0, 0, 0}, {1.0, 0.8});
    openPage();

    // 0.6 m is past the 0.5 m limit for the first sensor. The entry is refused, the stored
    // distance becomes 0, focus stays, and the guide asks for the first-sensor mark. A valid entry
    // then resets the guide to empty.
    enter(kRow[0].distanceEdit, "0.6");
    EXPECT_TRUE(sensors.firstSensorRefused());
    EXPECT_EQ(view.guide, (SensorGuideRequest{.firstSensor = true}));
    EXPECT_EQ(snapshot().sensorDistance[0], 0);
    EXPECT_EQ(controls.focusedControl(), kRow[0].distanceEdit);
    enter(kRow[0].distanceEdit, "0.5");
    EXPECT_EQ(view.guide, SensorGuideRequest{});

    // 4.05 lies 2.05 m behind sensor 2 at 2.0, which prints as "2m" at two significant digits. The
    // guide records the pair as index 2 with its neighbour one row back.
    enter(kRow[2].distanceEdit, "4.05");
    EXPECT_EQ(lastMessage(), "Invalid input: \"4.05\". The gap between sensors 2 and 3 is 2m. It must be less than 2m.");
    EXPECT_TRUE(sensors.gapRefused());
    EXPECT_EQ(view.guide,
              (SensorGuideRequest{.spacing = true, .sensorIndex = 2, .neighbourOffset = -1, .enteredDistance = 4.05}));

    enter(kRow[1].heightEdit, "1.3");  // 0.5 above its own 0.8
    EXPECT_TRUE(view.guide.heightBand);
    EXPECT_FALSE(view.guide.spacing);
    // Only sensor 1's 1.0 m counts here. 1.0 ± 0.4 stays within the 0.6 to 1.4 limits, so the band
    // is 0.6 to 1.4. The refused height is stored as 0.
    EXPECT_DOUBLE_EQ(view.guide.lowHeight, 0.6);
    EXPECT_DOUBLE_EQ(view.guide.highHeight, 1.4);
    EXPECT_EQ(snapshot().sensorHeight[1], 0);
    // Sensor 2 is put back at 0.8, so it sets the band for sensor 1.
    record.update([](InstallationRecord& r) { r.sensorHeight[1] = 0.8; });
    enter(kRow[0].heightEdit, "1.3");  // sensor 2 at 0.8 keeps sensor 1 within 0.4..1.2
    EXPECT_TRUE(view.guide.heightBand);
    EXPECT_DOUBLE_EQ(view.guide.lowHeight, 0.6);
    EXPECT_DOUBLE_EQ(view.guide.highHeight, 1.2);
}

// With four sensors stored, re-entering sensor 1 is accepted, because the five-sensor span check
// needs a distance for sensor 5.
TEST_F(SensorEditorTest, AnEarlierSensorCanBeEnteredAgainBeforeTheFifthIsThere) {
    putVehicle(12);
    putSensors({0.5, 2.0, 3.5, 5.0, 0, 0}, {1.0, 1.0, 1.0, 1.0});
    openPage();
    enter(kRow[0].distanceEdit, "0.5");
    EXPECT_EQ(lastMessage(), "");
    EXPECT_EQ(snapshot().sensorDistance[0], 0.5);
    EXPECT_FALSE(sensors.gapRefused());
}

// A count of four matches no item in the list, so the selection is -1 and only four rows show. The
// gap rule still refuses 5.6, which is 2.1 m behind sensor 3 at 3.5.
TEST_F(SensorEditorTest, FilesWithOtherCountsAreHeldToTheSameRules) {
    putVehicle(12);
    putSensors({0.5, 2.0, 3.5, 5.0}, {1.0, 1.0, 1.0, 1.0});
    openPage();
    EXPECT_EQ(controls.selectedItem(kCount), -1);
    EXPECT_FALSE(controls.isVisible(kRow[4].distanceEdit));
    EXPECT_EQ(view.filePanels.back().first, true);  // four complete sensors make a complete page
    enter(kRow[3].distanceEdit, "5.6");
    EXPECT_EQ(lastMessage(), "Invalid input: \"5.6\". The gap between sensors 3 and 4 is 2.1m. It must be less than 2m.");
}

}  // namespace
}  // namespace oriel
