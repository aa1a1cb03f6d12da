/*
 * Builds a standing-still moment in which fitted sensors read nothing detected and every other
 * sensor slot reads no distance.
 */
#include "VehicleMoment.h"

namespace oriel::sim {

VehicleMoment StandingStill(const ScenarioSetup& setup) {
    VehicleMoment moment;
    for (int i = 0; i < kRecordSensorCount; ++i) moment.sensors[i] = i < setup.sensorCount ? kNothingDetected : kNoDistance;
    return moment;
}

}  // namespace oriel::sim
