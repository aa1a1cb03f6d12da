#include "DiagnosticScenario.h"

#include <cmath>

namespace oriel::sim {

VehicleMoment DiagnosticScenario::At(const RecordPosition& position, const ScenarioSetup& setup) const {
    VehicleMoment moment = StandingStill(setup);
    const int i = static_cast<int>(position.index % kRound);
    // Creeping at 0.05 m/s first: BigT then exceeds the 99999999 that the screen shows at most,
    // while the data files keep the whole value. Then up to 15 m/s and back.
    const int driving = i - 20;
    moment.speed = driving < 0 ? 0.05 : 15.0 * (1.0 - std::fabs(driving - 90) / 90.0) + 0.2;
    moment.yawRate = 20.0 * std::sin(2 * 3.14159265358979 * i / 100.0);
    moment.reverse = driving < 0;
    moment.left = (i / 7) % 4 == 1;
    moment.right = (i / 7) % 4 == 3;
    moment.user = i % 50 == 0;
    for (int k = 0; k < setup.sensorCount; ++k) {
        const int phase = (i + 13 * k) % 60;
        if (phase < 10) moment.sensors[k] = 20 + (3 * i + 7 * k) % 200;
        if (phase == 30) moment.sensors[k] = kNoDistance;
    }
    return moment;
}

}  // namespace oriel::sim
