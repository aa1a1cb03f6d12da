// The diagnostic stream: every field of the live record keeps changing, so that diagnostic
// mode's screen and data files show each column move; the system time counts every record.
#pragma once

#include "LiveDataScenario.h"

namespace oriel::sim {

class DiagnosticScenario final : public LiveDataScenario {
public:
    VehicleMoment At(const RecordPosition& position, const ScenarioSetup& setup) const override;

    /// Records in one round of the drive; the pattern repeats after it.
    static constexpr int kRound = 200;
};

}  // namespace oriel::sim
