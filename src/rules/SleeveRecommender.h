// The mounting sleeve recommended for each sensor, chosen so that the sensors' detection cones
// line up with the running mean of the cones chosen before them.
#pragma once

#include <string>

#include "platform/DebugOutput.h"

namespace oriel {

/// Sleeve angles in degrees: 5, 11, 18 or 26.
std::string sleeveText(int degrees);

/// Run for the sensors in order from sensor 1: each recommendation depends on the ones before.
class SleeveRecommender {
public:
    /// The sleeve for sensor `index` (0-based) mounted at `height`. Sensor 1 takes its sleeve
    /// from its height alone and starts the running mean of the cone heights; every later
    /// sensor takes the candidate of its type whose cone height lies nearest that mean. The
    /// working goes to `trace`.
    int recommend(int index, double height, DebugOutput& trace);

    /// Running mean and running sum of the chosen cone heights.
    double coneHeight() const { return coneHeight_; }
    double coneSum() const { return coneSum_; }

private:
    double coneHeight_ = 0;
    double coneSum_ = 0;
};

}  // namespace oriel
