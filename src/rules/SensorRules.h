// The installation rules for the sensor layout: where each sensor may go along the vehicle and
// how high, with what the diagram needs to show a broken gap.
#pragma once

#include <optional>
#include <string>

#include "installation/InstallationRecord.h"

namespace oriel {

/// The rules' limits in metres, as the rules panel shows them too.
inline constexpr double kMaxFirstSensorDistance = 0.5;
inline constexpr double kMinSensorGap = 1.0;
inline constexpr double kMaxSensorGap = 2.0;
inline constexpr double kMinSensorHeight = 0.6;
inline constexpr double kMaxSensorHeight = 1.4;
inline constexpr double kMaxHeightDifference = 0.4;
inline constexpr double kMinFiveSensorSpan = 5.2;
/// Allowed on every distance and height comparison that names it.
inline constexpr double kSensorTolerance = 0.001;
/// A last sensor further than this from the back leaves the rear uncovered.
inline constexpr double kCoverageWarningDistance = 2.05;
/// Heights at or below this count as not entered in the height difference rule.
inline constexpr double kHeightNotEntered = 0.01;

/// The pair of sensors whose gap broke a rule, for the diagram.
struct GapRefusal {
    int sensorIndex = 0;
    double typedDistance = 0;
    int neighbourOffset = 0;      ///< +1 or -1 (neighbours), +4 or -4 (five-sensor span)
    bool fiveSensorSpan = false;
    friend bool operator==(const GapRefusal&, const GapRefusal&) = default;
};

struct SensorDistanceCheck {
    std::optional<std::string> refusal;  ///< suffix of the refusal message
    std::optional<GapRefusal> gap;       ///< set when a gap rule refused
    bool firstSensorRefused = false;     ///< the first sensor is too far from the front
};

/// The rules for sensor `index` (0-based) at `distance`, against the vehicle length, the sensor
/// count and the other sensors' stored distances, in their order: the first that fails decides.
/// The rules against a later sensor apply only once that sensor has a distance.
SensorDistanceCheck checkSensorDistance(const InstallationRecord& record, int index, double distance);

struct SensorHeightCheck {
    std::optional<std::string> refusal;  ///< suffix of the refusal message
    /// Refused for its height alone or against the other sensors' heights (not for a wheel).
    bool outsideBand = false;
    /// The sensor sits low beside a steering axle's wheel: it should be checked for wheel
    /// detection. Not a refusal.
    bool nearSteeringWheel = false;
};

/// The rules for sensor `index` at `height`, against the stored heights of the first
/// `sensorCount` sensors (its own previous height included), and its stored distance against
/// the wheels of the entered axles.
SensorHeightCheck checkSensorHeight(const InstallationRecord& record, int index, double height);

/// The band in which sensor `index`'s height must lie: within the height limits and within the
/// allowed difference of every other entered sensor's height.
struct HeightBand {
    double low = kMinSensorHeight;
    double high = kMaxSensorHeight;
};
HeightBand heightBandFor(const InstallationRecord& record, int index);

/// The message shown when an accepted height puts the sensor near a steering wheel.
std::string steeringWheelMessage(int index);

}  // namespace oriel
