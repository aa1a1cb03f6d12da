/*
 * Counts the sensor clearance test one record at a time. count() tallies detections and mean
 * readings per sensor, and builds the record's text and the marks and tones for screen and
 * speaker, until the 400th record or a sensor's thirteenth detection ends the test. takeResults()
 * then turns the sums into per-sensor means, and clearanceEvaluationLine() words each sensor's
 * detections. Only reset() clears the record count and the detections.
 */
#include "fitting_tests/ClearanceTally.h"

#include <algorithm>
#include <cstdio>

namespace oriel {

namespace {

// Formats one integer into at most 47 characters; callers pass ints, which are widened to the long
// long that %lld expects.
std::string formatted(const char* format, long long value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

ClearanceRecordOutcome ClearanceTally::count(const std::array<std::int32_t, kRecordSensorCount>& sensors,
                                             int sensorCount) {
    ClearanceRecordOutcome outcome;
    ++readings_;
    // Taken after the increment: the first record leaves 399, and the 400th and any later record
    // leave 0.
    const std::uint32_t remaining = readings_ < kClearanceReadings ? kClearanceReadings - readings_ : 0;
    std::string sensorText;
    if (readings_ <= kClearanceReadings) {
        for (int number = 1; number <= sensorCount; ++number) {
            const int index = number - 1;
            const std::int32_t value = sensors[index];
            sensorText += "\tSen";
            ClearanceMark mark{number, true, std::nullopt};
            // The 253 marker counts as a detection but adds nothing to the mean. The 254 marker is
            // not a detection, yet it adds 254 to the mean, so a sensor that never detects
            // anything ends with a mean of 254.
            if (value == kDetectionWithoutDistance) {
                sensorText += formatted("%lld:\tx \t", number);
                ++detections_[index];
            } else if (value == kNothingDetected) {
                sensorText += formatted("%lld:\t\t", number);
                mark.detected = false;
                means_[index].count++;
                means_[index].sum += static_cast<float>(value);
            } else {
                // Shown at twice the reading, so a value of 40 shows as " 80".
                sensorText += formatted("%lld:\t", number) + formatted("%3lld\t", 2LL * value);
                ++detections_[index];
                mark.toneHz = clearanceToneHz(value);
                means_[index].count++;
                means_[index].sum += static_cast<float>(value);
            }
            outcome.marks.push_back(mark);
            // Four sensors to a line.
            if (number % 4 == 0) sensorText += "\n";
            // The test ends with this record; the other sensors of the record still count.
            if (detections_[index] > kClearanceDetectionsAllowed) readings_ = kClearanceReadings;
        }
    }
    outcome.ended = readings_ >= kClearanceReadings;
    // Worded after the sensors, so that a record whose detection ends the test says so.
    outcome.text = "Sensor clearance test:\t";
    if (outcome.ended) {
        outcome.text += "Test ended\n\n";
    } else {
        outcome.text += "    Ensure wheel is turned full left and full right to correctly test the system.            ";
        outcome.text += formatted("%02lld readings remaining.\n\n", remaining);
    }
    outcome.text += sensorText;
    return outcome;
}

std::array<float, kMaxSensors> ClearanceTally::takeResults(int sensorCount) {
    std::array<float, kMaxSensors> results;
    results.fill(kNoClearanceResult);
    for (int index = 0; index < sensorCount && index < kMaxSensors; ++index) {
        const Mean& mean = means_[index];
        if (mean.count > 0) results[index] = mean.sum / static_cast<float>(mean.count);
    }
    // Only the means start afresh; the detections and the record count stay until reset().
    means_ = {};
    return results;
}

// Any reading above 160 gives a negative product that is clamped to -1, 160 gives 0, and 100 gives
// (160 - 100) x 15 = 900 Hz. The long long arithmetic keeps even the lowest int32 from overflowing
// before the clamp.
int clearanceToneHz(std::int32_t value) {
    // A reading far outside a sensor's range gives a frequency no speaker sounds; keep it one.
    return static_cast<int>(std::clamp((160LL - value) * 15, -1LL, 1'000'000LL));
}

std::string clearanceEvaluationLine(int sensorNumber, std::int32_t detections) {
    std::string line = "Sensor" + formatted("%lld:\t", sensorNumber) + "Detections:  \t" +
                       formatted("%lld\t\t", detections);
    // Two sensors to a line: the break follows sensors 2, 4, 6 and so on.
    if (sensorNumber % 2 == 0) line += "\n";
    return line;
}

}  // namespace oriel
