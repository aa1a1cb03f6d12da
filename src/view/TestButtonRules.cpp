/*
 * Turns the record's test statuses, the session mode and the connection into a TestControlsState
 * for seven buttons: the six tests of kTestButtons plus Export to ECU. While disconnected, all
 * buttons stay disabled with no caption. While an operation runs, only the in-progress test's
 * button is enabled, as "Stop Test", together with a running menu mode's item. Otherwise the
 * captions are restored and, once both data statuses are TEST_SUCCESS, chainEnabled decides each
 * button. Skippable tests then get their SKIPPED caption.
 */
#include "view/TestButtonRules.h"

#include "resources/ControlIds.h"
#include "session/Mode.h"

namespace oriel {

namespace {

/// One test button: its control, the test it runs and its captions.
struct TestButton {
    int id;
    int testIndex;
    const char* caption;
    const char* skippedCaption;  ///< nullptr: the test cannot be skipped from the dialog
};

// In the order the buttons stand and the tests are run.
constexpr std::array<TestButton, 6> kTestButtons = {{
    {control::SensorWalkthrough, TEST_INDEX_WALKTHROUGH, "Sensor\nWalkthrough", nullptr},
    {control::TriggersTest, TEST_INDEX_TRIGGERS, "Triggers\nTest", nullptr},
    {control::CalibrateSystem, TEST_INDEX_CALIBRATION, "Calibrate\nSystem", nullptr},
    {control::SensorClearance, TEST_INDEX_CLEARANCE, "Sensor\nClearance", "Sensor\nClearance\n(SKIPPED)"},
    {control::Elm, TEST_INDEX_ELM, "ELM", "ELM\n(SKIPPED)"},
    {control::TurnTest, TEST_INDEX_SPEED_AND_TURN, "Turn\nTest", "Turn\nTest\n(SKIPPED)"},
}};

// Gives the export button's place in buttons, after the six tests.
constexpr std::size_t kExportButton = 6;

bool passedOrSkipped(std::int32_t status) { return status == TEST_SUCCESS || status == TEST_SKIPPED; }

/// Each test may be started once the one before it has got far enough.
std::array<bool, 7> chainEnabled(const InstallationRecord& r) {
    const auto status = [&r](int index) { return r.testStatus[static_cast<std::size_t>(index)]; };
    const std::int32_t walkthrough = status(TEST_INDEX_WALKTHROUGH);
    const std::int32_t triggers = status(TEST_INDEX_TRIGGERS);
    const std::int32_t calibration = status(TEST_INDEX_CALIBRATION);
    const std::int32_t clearance = status(TEST_INDEX_CLEARANCE);
    const std::int32_t elm = status(TEST_INDEX_ELM);
    const std::int32_t turn = status(TEST_INDEX_SPEED_AND_TURN);
    // For example, walkthrough passed with triggers not done enables Triggers but not Calibrate;
    // Export needs the first three passed and the last three in any status but not done, so
    // skipped counts.
    return {
        true,
        walkthrough == TEST_SUCCESS || triggers != TEST_NOT_DONE,
        triggers == TEST_SUCCESS || calibration != TEST_NOT_DONE,
        calibration == TEST_SUCCESS,
        passedOrSkipped(clearance),
        passedOrSkipped(elm),
        walkthrough == TEST_SUCCESS && triggers == TEST_SUCCESS && calibration == TEST_SUCCESS &&
            clearance != TEST_NOT_DONE && elm != TEST_NOT_DONE && turn != TEST_NOT_DONE,
    };
}

}  // namespace

TestControlsState testControlsState(const InstallationRecord& record, std::int32_t mode, bool connected) {
    TestControlsState state;
    // The ids are filled before the connection check, so even a disconnected state names every
    // button.
    for (std::size_t b = 0; b < kTestButtons.size(); ++b) state.buttons[b].id = kTestButtons[b].id;
    state.buttons[kExportButton].id = control::ExportToEcu;
    // Without the ECU every button stays disabled and keeps its caption.
    if (!connected) return state;

    if (IsOperationRunning(mode)) {
        // Only the first in-progress test in button order becomes Stop Test; if none is in
        // progress, no button is enabled.
        for (std::size_t b = 0; b < kTestButtons.size(); ++b) {
            if (record.testStatus[static_cast<std::size_t>(kTestButtons[b].testIndex)] == TEST_IN_PROGRESS) {
                state.buttons[b].enabled = true;
                state.buttons[b].caption = "Stop Test";
                break;
            }
        }
        // A running menu mode is ended from its own menu item.
        if (mode == MODE_DIAGNOSTIC) state.menuItemsToEnable.push_back(menu_item::DiagnosticMode);
        if (mode == MODE_ELM_RUN) state.menuItemsToEnable.push_back(menu_item::RunElm);
        if (mode == MODE_ELM_CHECK) state.menuItemsToEnable.push_back(menu_item::CheckElm);
    } else {
        for (std::size_t b = 0; b < kTestButtons.size(); ++b) state.buttons[b].caption = kTestButtons[b].caption;
        // Until both data pages are accepted, every button is disabled but still gets its normal
        // caption.
        if (record.vehicleDataStatus == TEST_SUCCESS && record.sensorDataStatus == TEST_SUCCESS) {
            const std::array<bool, 7> enabled = chainEnabled(record);
            for (std::size_t b = 0; b < enabled.size(); ++b) state.buttons[b].enabled = enabled[b];
        }
    }

    // This runs after both branches; only the last three buttons have a skipped caption.
    for (std::size_t b = 0; b < kTestButtons.size(); ++b) {
        const TestButton& button = kTestButtons[b];
        if (button.skippedCaption != nullptr &&
            record.testStatus[static_cast<std::size_t>(button.testIndex)] == TEST_SKIPPED) {
            state.buttons[b].caption = button.skippedCaption;
        }
    }
    return state;
}

}  // namespace oriel
