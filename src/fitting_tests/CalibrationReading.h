// One accelerometer reading of the system calibration: how far the ECU's box leans from the
// nearest upright orientation, the acceleration per axis and which axis carries gravity.
#pragma once

#include <cstdint>
#include <optional>

namespace oriel {

/// Tilts above this many degrees are bad readings.
inline constexpr float kMaxGoodTilt = 10.0f;

/// The sign of gravity on each axis, -1, 0 or +1; at most one is not 0.
struct AxisFactors {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
};

/// Angles in degrees, accelerations in m/s^2, all in single precision as the ECU's own
/// calibration computes them.
struct CalibrationReading {
    float pitch = 0;
    float roll = 0;
    /// 0 when one face of the box is exactly horizontal, whichever face; at most 45.
    float tilt = 0;
    float gX = 0, gY = 0, gZ = 0;
    float magnitude = 0;
    AxisFactors factors;

    bool good() const { return tilt <= kMaxGoodTilt; }
};

/// Computes a reading from the three accelerometer axes (signed counts, 1638.4 per m/s^2). A
/// reading without any acceleration has no angles: it counts as leaning as far as a box can
/// lean from every upright orientation (tilt 45), so it is a bad reading without a tone.
CalibrationReading readCalibration(std::int32_t x, std::int32_t y, std::int32_t z);

/// A tone of the PC speaker.
struct Tone {
    int frequencyHz = 0;
    int durationMs = 0;
};

/// The guiding tone for a tilt.
/// High and short while upright, lower the further the box leans, none from 45 degrees on.
std::optional<Tone> calibrationTone(float tilt);

}  // namespace oriel
