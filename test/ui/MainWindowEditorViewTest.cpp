/*
 * Drives the vehicle and sensor editors against the main window's real view, with controls and
 * canvas held in memory, so that entries can be seen in the diagram's state and in painted text.
 * The fixture's members are initialised in declaration order: the record and files come before the
 * window, the window before its editor view, and the shared EditorContext before both editors.
 * enter and choose pass each event to both editors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fakes/FakePlatform.h"
#include "fakes/MemoryControls.h"
#include "fakes/RecordingCanvas.h"
#include "resources/ControlIds.h"
#include "resources/ControlRows.h"
#include "rules/NumberEntry.h"
#include "rules/SensorEditor.h"
#include "rules/VehicleEditor.h"
#include "ui/MainWindowEditorView.h"

namespace oriel {
namespace {

/// The editors on the main window's real view, with the window's controls and surface in memory.
class MainWindowEditorViewTest : public ::testing::Test {
protected:
    MainWindowEditorViewTest() {
        platform.files.putFolder("/data");
        // The installation path gives saving a folder, and the engineering caption painted later
        // shows its base name, "job".
        record.update([](InstallationRecord& r) { r.installationFilePath = "/data/job.nif"; });
        session.mode = MODE_VEHICLE_PAGE;
    }

    void enter(int id, const std::string& text) {
        controls.setText(id, text);
        vehicle.onVehicleEnter(id);
        sensors.onSensorEnter(id);
    }
    void choose(int id, int item) {
        controls.selectItem(id, item);
        vehicle.onVehicleNotify(NOTIFY_CLOSE_UP, id);
        sensors.onSensorNotify(NOTIFY_CLOSE_UP, id);
    }
    /// Whether the last paint drew a text starting with `start`.
    bool painted(const std::string& start) {
        // Cleared first so that only this paint's text operations are searched; rfind at position
        // 0 tests for a prefix.
        canvas.clear();
        window.PaintWindow({});
        const auto texts = canvas.ops(fakes::CanvasOp::Kind::Text);
        return std::any_of(texts.begin(), texts.end(), [&](const auto& op) { return op.text.rfind(start, 0) == 0; });
    }

    fakes::FakePlatform platform;
    SharedInstallationRecord record;
    InstallationFiles files{record, platform.dialogs, platform.files, platform.clock, platform.debug};
    fakes::MemoryControls controls;
    fakes::RecordingCanvas canvas;
    SessionState session;
    MainWindowView window{ScreenMetrics::forScreen(1920, 1080), controls, canvas, platform.debug, record, session};
    MainWindowEditorView view{window};
    // Declared after every member it refers to, because members are built in declaration order.
    EditorContext context{record, files, controls, window, view, session, platform.dialogs, platform.debug};
    VehicleEditor vehicle{context, "/data/lastVehicleConfig.nvc"};
    SensorEditor sensors{context, "/data/lastSensorConfig.nsc"};
};

TEST_F(MainWindowEditorViewTest, AVehicleTypedInIsScaledAcceptedAndGreyed) {
    vehicle.setUpControls();
    vehicle.refreshVehicleEditor();
    // Entering an access code on the length field switches the diagram into engineering mode.
    enter(control::LengthEdit, "4308Qe");
    EXPECT_TRUE(window.diagram().engineeringMode());
    EXPECT_TRUE(painted("Engineering: job"));

    enter(control::LengthEdit, "16");
    EXPECT_EQ(window.diagram().scaleLength(), 22.0);
    enter(control::CabWidthEdit, "2.5");
    enter(control::TyreDiameterEdit, "1");
    choose(control::AxleCountCombo, 0);
    enter(kAxleRows[0].distanceEdit, "1.5");
    enter(kAxleRows[1].distanceEdit, "12");
    choose(kAxleRows[1].typeCombo, 2);
    EXPECT_EQ(record.snapshot().axleType[1], AXLE_FIXED);

    // Saving locks the page. After the refresh, labels, fields and lists are all disabled, Edit
    // Data is offered and Open is not.
    ASSERT_TRUE(vehicle.saveToFile("/data/coach"));
    vehicle.refreshVehicleEditor();
    EXPECT_TRUE(vehicle.locked());
    for (const int id : {control::LengthLabel, control::LengthEdit, control::AxleCountCombo, kAxleRows[1].typeCombo}) {
        EXPECT_FALSE(controls.isEnabled(id)) << id;
    }
    EXPECT_TRUE(controls.menuItemEnabled(menu_item::EditData));
    EXPECT_FALSE(controls.menuItemEnabled(menu_item::Open));
}

TEST_F(MainWindowEditorViewTest, TheGuidesRequestedAreDrawnOnTheSensorPage) {
    record.update([](InstallationRecord& r) {
        r.vehicleLength = 12;
        r.tyreDiameter = 1;
        r.axleCount = 2;
        r.axleDistance = {1.5, 7.5};
        r.sensorCount = 6;
        r.sensorDistance[1] = 2.0;
    });
    session.mode = MODE_SENSOR_PAGE;
    sensors.setUpControls();
    sensors.refreshSensorEditor();

    // 0.6 is past the 0.50 m limit for the first sensor, so the guide text is painted. Entering
    // 0.5 removes it.
    enter(kSensorRows[0].distanceEdit, "0.6");
    EXPECT_TRUE(painted("Max distance to first sensor 0.50m"));

    enter(kSensorRows[0].distanceEdit, "0.5");
    EXPECT_FALSE(painted("Max distance to first sensor"));
    enter(kSensorRows[0].heightEdit, "1.5");
    // A height of 1.5 draws the band the height must lie in, topped at 1.40m.
    EXPECT_TRUE(painted("1.40m"));  // the top of the band the height must lie in
}

}  // namespace
}  // namespace oriel
