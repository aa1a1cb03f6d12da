/*
 * Runs MainWindowView::RefreshControls over a table of connection, mode, data-acceptance and test
 * statuses, checking which of the seven buttons end enabled and what captions they carry, and that
 * the nine status strips are drawn afterwards. A second test checks that, for three modes, only
 * the menu item paired with the mode stays enabled.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "ViewFixture.h"
#include "resources/ControlIds.h"

namespace oriel {
namespace {

using namespace control;

// Button order differs from the record's test order: clearance comes before ELM here, while the
// record keeps ELM before clearance.
constexpr std::array<int, 7> kButtons = {SensorWalkthrough, TriggersTest, CalibrateSystem, SensorClearance,
                                         Elm,               TurnTest,     ExportToEcu};

// Short aliases keep each table row on a line or two.
constexpr std::int32_t ND = TEST_NOT_DONE;
constexpr std::int32_t IP = TEST_IN_PROGRESS;
constexpr std::int32_t TO = TEST_TIMED_OUT;
constexpr std::int32_t FL = TEST_FAILED;
constexpr std::int32_t OK = TEST_SUCCESS;
constexpr std::int32_t SK = TEST_SKIPPED;

struct Case {
    const char* name;
    bool connected;
    std::int32_t mode;
    std::int32_t vehicle;
    std::int32_t sensor;
    /// Indexed as the record keeps them: walkthrough, triggers, calibration, ELM, clearance, turn.
    std::array<std::int32_t, 6> tests;
    // Control ids expected enabled; every button not in the set must end disabled.
    std::set<int> enabled;
    /// Captions of the seven buttons in button order; "=" for "left as it was".
    std::array<const char*, 7> captions;
};

// The export button's caption is "=" in every entry, so RefreshControls is expected never to write
// it.
constexpr std::array<const char*, 7> kPlain = {"Sensor\nWalkthrough", "Triggers\nTest", "Calibrate\nSystem",
                                               "Sensor\nClearance",   "ELM",            "Turn\nTest",
                                               "="};
// No caption written at all, as when disconnected or when the mode runs no test.
constexpr std::array<const char*, 7> kUntouched = {"=", "=", "=", "=", "=", "=", "="};

// Each button is enabled once the test before it has passed or been skipped, and a test already
// tried stays enabled ("triggers tried before"); export follows a turn test that is anything but
// not done, even failed. A skipped test gets "(SKIPPED)" on its caption, also while another test
// runs. During a running test only its button is enabled, captioned "Stop Test", and the other
// captions are left unless marked skipped.
const Case kCases[] = {
    {"disconnected", false, 1, OK, OK, {OK, OK, OK, OK, OK, OK}, {}, kUntouched},
    {"vehicle data not accepted", true, 1, IP, OK, {}, {}, kPlain},
    {"sensor data not accepted", true, 1, OK, ND, {}, {}, kPlain},
    {"nothing tested", true, 1, OK, OK, {}, {SensorWalkthrough}, kPlain},
    {"walkthrough passed", true, 1, OK, OK, {OK, ND, ND, ND, ND, ND}, {SensorWalkthrough, TriggersTest}, kPlain},
    {"triggers tried before", true, 1, OK, OK, {FL, TO, ND, ND, ND, ND}, {SensorWalkthrough, TriggersTest}, kPlain},
    {"calibration passed", true, 1, OK, OK, {OK, OK, OK, ND, ND, ND},
     {SensorWalkthrough, TriggersTest, CalibrateSystem, SensorClearance}, kPlain},
    {"clearance skipped", true, 1, OK, OK, {OK, OK, OK, ND, SK, ND},
     {SensorWalkthrough, TriggersTest, CalibrateSystem, SensorClearance, Elm},
     {"Sensor\nWalkthrough", "Triggers\nTest", "Calibrate\nSystem", "Sensor\nClearance\n(SKIPPED)", "ELM",
      "Turn\nTest", "="}},
    {"all done, ELM skipped", true, 1, OK, OK, {OK, OK, OK, SK, OK, FL},
     {SensorWalkthrough, TriggersTest, CalibrateSystem, SensorClearance, Elm, TurnTest, ExportToEcu},
     {"Sensor\nWalkthrough", "Triggers\nTest", "Calibrate\nSystem", "Sensor\nClearance", "ELM\n(SKIPPED)",
      "Turn\nTest", "="}},
    {"export waits for the turn test", true, 1, OK, OK, {OK, OK, OK, OK, OK, ND},
     {SensorWalkthrough, TriggersTest, CalibrateSystem, SensorClearance, Elm, TurnTest}, kPlain},
    {"walkthrough running", true, 4, OK, OK, {IP, ND, ND, ND, ND, ND}, {SensorWalkthrough},
     {"Stop Test", "=", "=", "=", "=", "=", "="}},
    {"clearance running, ELM skipped before", true, 13, OK, OK, {OK, OK, OK, SK, IP, ND}, {SensorClearance},
     {"=", "=", "=", "Stop Test", "ELM\n(SKIPPED)", "=", "="}},
    {"exchange running, no test", true, 18, OK, OK, {OK, OK, ND, ND, ND, ND}, {}, kUntouched},
    {"turn test skipped", true, 1, OK, OK, {OK, OK, OK, OK, OK, SK},
     {SensorWalkthrough, TriggersTest, CalibrateSystem, SensorClearance, Elm, TurnTest, ExportToEcu},
     {"Sensor\nWalkthrough", "Triggers\nTest", "Calibrate\nSystem", "Sensor\nClearance", "ELM",
      "Turn\nTest\n(SKIPPED)", "="}},
};

// Every button is first set to "=" and enabled, so any caption left unwritten and any button
// disabled shows in the checks.
TEST(RefreshControlsTest, ChainCaptionsAndStopTest) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ViewFixture fixture;
        for (int id : kButtons) {
            fixture.controls.setText(id, "=");
            fixture.controls.enable(id, true);
        }
        fixture.session.connected = c.connected;
        fixture.session.mode = c.mode;
        fixture.record.update([&c](InstallationRecord& r) {
            r.vehicleDataStatus = c.vehicle;
            r.sensorDataStatus = c.sensor;
            r.testStatus = c.tests;
        });

        fixture.view.RefreshControls();

        for (std::size_t b = 0; b < kButtons.size(); ++b) {
            EXPECT_EQ(fixture.controls.isEnabled(kButtons[b]), c.enabled.count(kButtons[b]) == 1) << kButtons[b];
            EXPECT_EQ(fixture.controls.text(kButtons[b]), c.captions[b]) << kButtons[b];
        }
        // Nine strip images are expected after every entry, including the disconnected one.
        EXPECT_EQ(fixture.canvas.ops(fakes::CanvasOp::Kind::Image).size(), 9u) << "the strips follow";
    }
}

TEST(RefreshControlsTest, ARunningMenuModeKeepsItsMenuItem) {
    using namespace menu_item;
    // Each run starts with all three items disabled; only the item paired with the mode may come
    // back on.
    for (const auto& [mode, item] : {std::pair{22, DiagnosticMode}, std::pair{7, RunElm}, std::pair{12, CheckElm}}) {
        ViewFixture fixture;
        fixture.session.connected = true;
        fixture.session.mode = mode;
        for (int other : {DiagnosticMode, RunElm, CheckElm}) fixture.controls.setMenuItemEnabled(other, false);
        fixture.view.RefreshControls();
        for (int other : {DiagnosticMode, RunElm, CheckElm}) {
            EXPECT_EQ(fixture.controls.menuItemEnabled(other), other == item) << "mode " << mode << " item " << other;
        }
    }
}

}  // namespace
}  // namespace oriel
