// The speed and turn test: standing for the gyroscope set-up, then pull away, turn left,
// turn right, stop and reverse.
#pragma once

#include "LiveDataScenario.h"

namespace oriel::sim {

class SpeedAndTurnScenario final : public LiveDataScenario {
public:
    enum class Variant {
        Passing,   ///< the manoeuvres as asked: it passes
        WrongWay,  ///< turns right when asked to turn left: it fails
        B7Fault,   ///< a faulty speed signal: it fails as soon as the vehicle moves
    };
    explicit SpeedAndTurnScenario(Variant variant) : variant_(variant) {}
    VehicleMoment At(const RecordPosition& position, const ScenarioSetup& setup) const override;

    /// Turning rate on full lock, deg/s.
    static constexpr double kTurnRate = 10.0;

private:
    Variant variant_;
};

}  // namespace oriel::sim
