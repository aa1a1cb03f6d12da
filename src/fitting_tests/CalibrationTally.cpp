/*
 * Folds each reading into a streak of consecutive good readings and running means of the magnitude
 * and each axis. Every call to add returns a progress value carrying the screen text. Completion
 * holds for each reading from the one whose streak reaches kCalibrationGoodReadings onward.
 */
#include "fitting_tests/CalibrationTally.h"

#include <cstdio>

namespace oriel {

CalibrationProgress CalibrationTally::add(const CalibrationReading& reading) {
    CalibrationProgress progress;
    progress.reading = reading;
    // A bad reading resets only the streak. It is still added to the means below.
    consecutive_ = reading.good() ? consecutive_ + 1 : 0;
    progress.consecutive = consecutive_;
    magnitude_.add(reading.magnitude);
    x_.add(reading.gX);
    y_.add(reading.gY);
    z_.add(reading.gZ);
    // The shown mean includes the reading just added.
    progress.meanMagnitude = magnitude_.mean();
    progress.complete = consecutive_ >= kCalibrationGoodReadings;
    if (progress.complete) {
        // The factors come from the completing reading alone. The axis means cover every reading
        // since the last reset, bad ones included.
        progress.result = {reading.factors, x_.mean(), y_.mean(), z_.mean()};
        // A later run starts its means afresh; the count of good readings goes on.
        magnitude_ = x_ = y_ = z_ = Sum{};
    }
    progress.text = calibrationText(reading, progress.meanMagnitude, progress.consecutive, progress.complete);
    return progress;
}

std::string calibrationText(const CalibrationReading& reading, float meanMagnitude, std::int32_t consecutive,
                            bool complete) {
    // If wide numbers would need more room, snprintf cuts the text to fit these 256 bytes.
    char values[256];
    // The %02d pads the count to two digits, so 7 shows as 07.
    std::snprintf(values, sizeof values,
                  "\t\t\t%3.2f\t%3.2f\t%2.2f\t%2.2f\t%2.2f\t%2.4f\t%2.4f\nXYZ Factors\t\t\t\t%d\t%d\t%d\n\n"
                  "Consecutive good readings %02d / 60",
                  static_cast<double>(reading.pitch), static_cast<double>(reading.roll),
                  static_cast<double>(reading.gX), static_cast<double>(reading.gY), static_cast<double>(reading.gZ),
                  static_cast<double>(reading.magnitude), static_cast<double>(meanMagnitude), reading.factors.x,
                  reading.factors.y, reading.factors.z, consecutive);
    std::string text = "System Calibration\t\tPitch\tRoll\tgX\tgY\tgZ\tMag\tMean Mag\n";
    text += values;
    // Added after the count line only on complete readings.
    if (complete) text += "  SYSTEM INITIALISED";
    return text;
}

}  // namespace oriel
