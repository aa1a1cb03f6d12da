#include "reports/EcuConfigurationBuilder.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace oriel {

namespace {

// The ECU's fixed sensor and alarm settings.
constexpr float kSensorRange = 2.5f;
constexpr float kSensorMinRange = 0.33f;
constexpr float kSensorOutOfRange = 2.54f;
constexpr float kSensorFrequencyHz = 10.0f;
constexpr float kDataPeriodSeconds = 0.1f;
constexpr float kAlarmThresholdMin = 1.0f;
constexpr float kAlarmThreshold1 = 1.3f;
constexpr float kAlarmThreshold2 = 1.6f;
constexpr float kAlarmThreshold3 = 1.9f;
constexpr float kCsTurnRate = 4.67f;
// An axle counts for the rear pivot when it lies further back than this share of the length;
// the factor is the single-precision 0.4 (0.4000000059604645) that the ECU's tools have used.
constexpr double kRearPivotShare = static_cast<double>(0.4f);

double frontPivotOf(const InstallationRecord& installation) {
    // Twin steering axles: the pivot lies between them.
    if (installation.axleType[1] == AXLE_STEERING) {
        return (installation.axleDistance[0] + installation.axleDistance[1]) / 2;
    }
    return installation.axleDistance[0];
}

/// The mean distance of the axles behind 0.4 x length that do not steer; nothing when none do.
std::optional<double> rearPivotOf(const InstallationRecord& installation, double frontPivot) {
    const double limit = kRearPivotShare * installation.vehicleLength;
    double sum = 0;
    int members = 0;
    const int axles = std::min(std::max(installation.axleCount, 0), kMaxAxles);
    for (int axle = 0; axle < axles; ++axle) {
        const auto index = static_cast<std::size_t>(axle);
        // The front pivot stands in for the first axle (which steers, so it never counts).
        const double distance = axle == 0 ? frontPivot : installation.axleDistance[index];
        if (distance > limit && installation.axleType[index] != AXLE_STEERING) {
            sum += distance;
            ++members;
        }
    }
    if (members == 0) return std::nullopt;
    return sum / members;
}

}  // namespace

ConfigurationBuild buildEcuConfigurationRecord(const InstallationRecord& installation) {
    if (installation.levelAxisSignX == 0 && installation.levelAxisSignY == 0 && installation.levelAxisSignZ == 0) {
        return {.refusal = ConfigurationRefusal::NoLevelCalibration, .record = {}};
    }
    const double frontPivot = frontPivotOf(installation);
    const std::optional<double> rearPivot = rearPivotOf(installation, frontPivot);
    if (!rearPivot) return {.refusal = ConfigurationRefusal::NoRearPivotAxle, .record = {}};

    EcuConfigurationRecord record;
    record.vehicleLength = static_cast<float>(installation.vehicleLength);
    record.vehicleWidth = static_cast<float>(installation.cabWidth);
    record.frontPivot = static_cast<float>(frontPivot);
    record.rearPivot = static_cast<float>(*rearPivot);
    record.wheelbase = static_cast<float>(*rearPivot - frontPivot);
    record.sensorRange = kSensorRange;
    record.sensorMinRange = kSensorMinRange;
    record.sensorOutOfRange = kSensorOutOfRange;
    record.sensorFrequency = kSensorFrequencyHz;
    record.dataPeriod = kDataPeriodSeconds;
    // Every slot is filled, those beyond the sensor count from their zero distances and heights.
    for (std::size_t slot = 0; slot < kMaxSensors; ++slot) {
        record.sensorXRaw[slot] = static_cast<float>(installation.sensorDistance[slot]);
        record.sensorX[slot] = static_cast<float>(installation.vehicleLength - installation.sensorDistance[slot]);
        record.sensorY[slot] = static_cast<float>(installation.sensorHeight[slot]);
        record.alarmThresholdMin[slot] = kAlarmThresholdMin;
        record.alarmThreshold1[slot] = kAlarmThreshold1;
        record.alarmThreshold2[slot] = kAlarmThreshold2;
        record.alarmThreshold3[slot] = kAlarmThreshold3;
    }
    record.csIndicator = 0;
    record.csMode = 0;
    record.csTurnRate = kCsTurnRate;
    record.sensorCount = installation.sensorCount;
    record.lev1CalX = installation.levelAxisSignX;
    record.lev1CalY = installation.levelAxisSignY;
    record.lev1CalZ = installation.levelAxisSignZ;
    record.installationSide = installation.fittingSide;
    return {.refusal = ConfigurationRefusal::None, .record = record};
}

std::string_view configurationRefusalAdvice(ConfigurationRefusal refusal) {
    switch (refusal) {
        case ConfigurationRefusal::None: return "";
        case ConfigurationRefusal::NoLevelCalibration:
            return "The system calibration has not been done: run the system calibration, then export again.";
        case ConfigurationRefusal::NoRearPivotAxle:
            return "No fixed axle lies behind the front 40% of the vehicle, so the rear pivot is unknown: "
                   "check the axle distances and types on the vehicle page, then export again.";
    }
    return "";
}

}  // namespace oriel
