// Where every control of the main dialog goes, as a pure function of the screen metrics.
#pragma once

#include <array>
#include <vector>

#include "platform/Geometry.h"
#include "resources/ControlIds.h"
#include "view/ScreenMetrics.h"

namespace oriel {

struct ControlPlacement {
    int id;
    Rect rect;
};

/// The top row, left to right: the two page buttons, the six tests, Export to ECU.
inline constexpr std::array<int, 9> kTopButtons = {
    control::VehicleDetails, control::SensorDetails, control::SensorWalkthrough,
    control::TriggersTest,   control::CalibrateSystem, control::SensorClearance,
    control::Elm,            control::TurnTest,       control::ExportToEcu,
};

/// Button k (0 to 8) of the top row. The tests stand half a step apart from the page buttons,
/// and Export to ECU half a step further.
Rect topButtonRect(const ScreenMetrics& metrics, int k);

/// The bordered box of the connection row in which the connection state is drawn.
Rect connectionStateBoxRect(const ScreenMetrics& metrics);

/// Every control the layout places, in the order they are moved.
std::vector<ControlPlacement> controlLayout(const ScreenMetrics& metrics);

}  // namespace oriel
