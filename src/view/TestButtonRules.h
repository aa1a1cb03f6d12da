// Which test buttons are enabled and what they read, from the test statuses, the mode and the
// connection: the decisions of RefreshControls, kept apart from the controls they go to.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "installation/InstallationRecord.h"

namespace oriel {

struct TestButtonState {
    int id = 0;
    bool enabled = false;
    std::optional<std::string> caption;  ///< nothing: the caption stays as it is
};

struct TestControlsState {
    /// Walkthrough, triggers, calibration, clearance, ELM, turn test, Export to ECU.
    std::array<TestButtonState, 7> buttons;
    /// Menu items of a running menu mode that must stay enabled.
    std::vector<int> menuItemsToEnable;
};

TestControlsState testControlsState(const InstallationRecord& record, std::int32_t mode, bool connected);

}  // namespace oriel
