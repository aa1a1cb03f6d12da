// The running count and sums of the system calibration, and the text it shows per reading.
#pragma once

#include <cstdint>
#include <string>

#include "fitting_tests/CalibrationReading.h"

namespace oriel {

/// Good readings in a row that complete the calibration.
inline constexpr int kCalibrationGoodReadings = 60;

/// What the calibration stores in the installation record when it completes.
struct CalibrationResult {
    AxisFactors factors;  ///< of the reading that completed it
    float meanX = 0, meanY = 0, meanZ = 0;
};

/// One reading taken into the tally.
struct CalibrationProgress {
    CalibrationReading reading;
    std::int32_t consecutive = 0;
    float meanMagnitude = 0;
    bool complete = false;
    CalibrationResult result;  ///< set when complete
    std::string text;          ///< the output area's whole block for this reading
};

/// Consecutive good readings, and the sums of every reading since the start or the last
/// completion (bad readings count into the means too).
class CalibrationTally {
public:
    void reset() { *this = CalibrationTally{}; }
    CalibrationProgress add(const CalibrationReading& reading);

private:
    struct Sum {
        std::uint32_t count = 0;
        float sum = 0;
        void add(float value) {
            ++count;
            sum += value;
        }
        float mean() const { return count == 0 ? 0.0f : sum / static_cast<float>(count); }
    };

    std::int32_t consecutive_ = 0;
    Sum magnitude_, x_, y_, z_;
};

/// "System Calibration\t\tPitch\tRoll..." with the reading, its factors and the count of good
/// readings.
std::string calibrationText(const CalibrationReading& reading, float meanMagnitude, std::int32_t consecutive,
                            bool complete);

}  // namespace oriel
