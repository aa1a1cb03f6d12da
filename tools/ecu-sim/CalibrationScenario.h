// The system calibration: the ECU's box at rest on one of its faces, level or tipped.
#pragma once

#include "LiveDataScenario.h"

namespace oriel::sim {

class CalibrationScenario final : public LiveDataScenario {
public:
    enum class Variant {
        Level,     ///< level on the chosen face: 60 good readings complete the calibration
        Tilted,    ///< tipped 15 degrees: never complete
        Settling,  ///< tipped 15 degrees for 30 records, then settling level: completes
    };
    CalibrationScenario(Variant variant, Mounting mounting) : variant_(variant), mounting_(mounting) {}
    VehicleMoment At(const RecordPosition& position, const ScenarioSetup& setup) const override;
    std::optional<Mounting> MountingAtStart() const override { return mounting_; }

    /// More than the 10 degrees the calibration accepts.
    static constexpr double kTiltDegrees = 15.0;

private:
    Variant variant_;
    Mounting mounting_;
};

}  // namespace oriel::sim
