// The idle scenario: the vehicle stands, nothing is near its sensors, no input is active.
#pragma once

#include "LiveDataScenario.h"

namespace oriel::sim {

class IdleScenario final : public LiveDataScenario {
public:
    VehicleMoment At(const RecordPosition&, const ScenarioSetup& setup) const override { return StandingStill(setup); }
};

}  // namespace oriel::sim
