/*
 * Turns raw accelerometer counts into angles, per-axis accelerations and the axis carrying
 * gravity, and maps the resulting lean to a guiding tone. Angles come from the direction of the
 * count vector; accelerations come from dividing each count by one fixed scale.
 */
#include "fitting_tests/CalibrationReading.h"

#include <algorithm>
#include <cmath>

namespace oriel {

namespace {

// Dividing by this scale turns -16384 counts into +10.0 m/s^2.
constexpr float kCountsPerMetrePerSecondSquared = -1638.4f;  // the axes point against gravity
// Just under one g, so only an axis carrying nearly all of gravity gets a factor.
constexpr float kGravityThreshold = 9.0f;
constexpr double kPi = 3.14159265359;
constexpr float kNoUprightFace = 45.0f;

float degreesOfSine(float sine) { return static_cast<float>(std::asin(sine) * 180.0 / kPi); }

/// The angle's distance from the nearest multiple of 90 degrees.
float foldedTowardAxis(float degrees) {
    float folded = std::fabs(degrees);
    // For example, 80 folds to 10, 30 stays 30, and -60 folds to 30.
    if (folded > 45.0f) folded = 90.0f - folded;
    return folded;
}

AxisFactors factorsOf(float gX, float gY, float gZ) {
    AxisFactors factors;
    // The order sets priority: positive X, Y, Z first, then negative. Only the first match is set,
    // so gX 9.5 gives x = -1 and y and z stay 0.
    if (gX > kGravityThreshold) factors.x = -1;
    else if (gY > kGravityThreshold) factors.y = -1;
    else if (gZ > kGravityThreshold) factors.z = -1;
    else if (gX < -kGravityThreshold) factors.x = 1;
    else if (gY < -kGravityThreshold) factors.y = 1;
    else if (gZ < -kGravityThreshold) factors.z = 1;
    return factors;
}

}  // namespace

CalibrationReading readCalibration(std::int32_t x, std::int32_t y, std::int32_t z) {
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    const auto fz = static_cast<float>(z);
    CalibrationReading reading;
    const float length = std::sqrt(fx * fx + fy * fy + fz * fz);
    // A zero vector would divide by zero. It keeps pitch and roll at 0 and takes tilt 45 instead.
    if (length > 0) {
        reading.pitch = degreesOfSine(fx / length);
        reading.roll = degreesOfSine(fy / length);
        // Lying on a side counts as upright. Pitch 5 with roll 85 gives max(5, 5) = 5.
        reading.tilt = std::max(foldedTowardAxis(reading.pitch), foldedTowardAxis(reading.roll));
    } else {
        reading.tilt = kNoUprightFace;
    }
    reading.gX = fx / kCountsPerMetrePerSecondSquared;
    reading.gY = fy / kCountsPerMetrePerSecondSquared;
    reading.gZ = fz / kCountsPerMetrePerSecondSquared;
    reading.magnitude = std::sqrt(reading.gX * reading.gX + reading.gY * reading.gY + reading.gZ * reading.gZ);
    reading.factors = factorsOf(reading.gX, reading.gY, reading.gZ);
    return reading;
}

std::optional<Tone> calibrationTone(float tilt) {
    // Truncation makes 9.9 count as 9, which still gets the upright tone. From 10 to 44 the pitch
    // falls as (53-d)^2+200, so 10 gives 2049 Hz and 44 gives 281 Hz.
    const int degrees = static_cast<int>(tilt);
    if (degrees < 10) return Tone{2400, 75};
    if (degrees < 45) return Tone{(53 - degrees) * (53 - degrees) + 200, 50};
    return std::nullopt;
}

}  // namespace oriel
