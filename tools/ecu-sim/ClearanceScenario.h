// The sensor clearance test: 400 records with the side of the vehicle clear, the steering
// turned to full lock both ways.
#pragma once

#include "LiveDataScenario.h"

namespace oriel::sim {

class ClearanceScenario final : public LiveDataScenario {
public:
    enum class Variant {
        Clear,      ///< a wheel seen in 8 records: within the 12 allowed, it passes
        Detecting,  ///< one sensor sees the ground in every record from record 50: it fails
    };
    explicit ClearanceScenario(Variant variant) : variant_(variant) {}
    VehicleMoment At(const RecordPosition& position, const ScenarioSetup& setup) const override;

    /// The sensor (0 = S1) beside the steered wheel.
    static int WheelSensor(const ScenarioSetup& setup) { return setup.sensorCount >= 3 ? 2 : 0; }

private:
    Variant variant_;
};

}  // namespace oriel::sim
