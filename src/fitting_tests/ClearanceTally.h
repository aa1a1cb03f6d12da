// The counting of the sensor clearance test: detections and mean readings per sensor over 400
// records, the text block of each record and of the evaluation, and the results.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "installation/InstallationRecord.h"
#include "link/UdsDataRecord.h"

namespace oriel {

inline constexpr std::uint32_t kClearanceReadings = 400;
/// A fitted sensor passes with at most this many records with a detection.
inline constexpr std::int32_t kClearanceDetectionsAllowed = 12;
/// Sensor values that are markers, not distances.
inline constexpr std::int32_t kDetectionWithoutDistance = 253;
inline constexpr std::int32_t kNothingDetected = 254;
/// The result of a sensor that is not fitted, or that had no reading counted into its mean.
inline constexpr float kNoClearanceResult = 253.0f;

/// What one record asks of the screen and the speaker, in order.
struct ClearanceMark {
    int sensorNumber = 0;  ///< from 1
    bool detected = false;  ///< red, else green
    /// The distance's tone, sounded after the mark for 16 - N ms (the speaker sounds only
    /// 37 to 32767 Hz); none for the markers.
    std::optional<int> toneHz;
};

struct ClearanceRecordOutcome {
    std::string text;
    std::vector<ClearanceMark> marks;
    bool ended = false;  ///< the 400th record, or a sensor's 13th detection
};

class ClearanceTally {
public:
    void reset() { *this = ClearanceTally{}; }

    /// Counts one record of the first `sensorCount` sensors (1 to 16).
    ClearanceRecordOutcome count(const std::array<std::int32_t, kRecordSensorCount>& sensors, int sensorCount);

    std::int32_t detections(int sensorNumber) const { return detections_[sensorNumber - 1]; }
    bool sensorPassed(int sensorNumber) const { return detections(sensorNumber) <= kClearanceDetectionsAllowed; }
    /// Each fitted sensor's mean reading (in reading units), 253 for the others; then the
    /// means start afresh.
    std::array<float, kMaxSensors> takeResults(int sensorCount);

private:
    struct Mean {
        std::uint32_t count = 0;
        float sum = 0;
    };

    std::uint32_t readings_ = 0;
    std::array<std::int32_t, kMaxSensors> detections_{};
    std::array<Mean, kMaxSensors> means_{};
};

/// The tone for a sensor's distance reading v: (160 - v) x 15 Hz, kept within the int range.
int clearanceToneHz(std::int32_t value);
/// How long each distance tone lasts with N sensors fitted: 16 - N ms (none with 16).
inline int clearanceToneMs(int sensorCount) { return 16 - sensorCount; }

/// "Sensor<i>:\tDetections:  \t<n>\t\t", with a line break after every second sensor.
std::string clearanceEvaluationLine(int sensorNumber, std::int32_t detections);

}  // namespace oriel
