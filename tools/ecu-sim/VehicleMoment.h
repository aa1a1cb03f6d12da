// What the simulated vehicle, its inputs and its sensors do at one live record, in physical
// terms, before the ECU turns it into its line.
#pragma once

#include <array>
#include <cstdint>

#include "link/UdsDataRecord.h"

namespace oriel::sim {

/// Sensor readings with a meaning of their own; any other value is an object at value x 2 cm.
inline constexpr std::int32_t kNothingDetected = 254;
/// A detection without a distance; also what a sensor that does not answer reads.
inline constexpr std::int32_t kNoDistance = 253;

struct VehicleMoment {
    double speed = 0;    ///< m/s, as the B7 pulses give it; 0 = standing
    double yawRate = 0;  ///< deg/s, positive turning left
    bool left = false;   ///< left indicator
    bool right = false;  ///< right indicator
    bool reverse = false;
    bool user = false;   ///< the user trigger input
    std::array<std::int32_t, kRecordSensorCount> sensors{};  ///< readings of S1 to S16
    double tiltDegrees = 0;  ///< the box tipped away from its mounting
    bool b7Fault = false;    ///< pulse timings too short for any real signal
};

/// What every scenario is told about the installation.
struct ScenarioSetup {
    int sensorCount = 6;  ///< fitted sensors, S1 to S<n>; the others do not answer
    int elmCounterOffAt = 3;  ///< the restart at which elm-counter-off reports a wrong counter
};

/// Where a record falls in the scenario.
struct RecordPosition {
    std::int64_t index = 0;       ///< records since the scenario (re)started
    std::int64_t sinceUdsOn = 0;  ///< records since the last UDSON
    int udsRestarts = 0;          ///< UDSOFF/UDSON restarts since the scenario (re)started
};

/// A vehicle standing still with nothing near it: fitted sensors read 254, the others 253.
VehicleMoment StandingStill(const ScenarioSetup& setup);

}  // namespace oriel::sim
