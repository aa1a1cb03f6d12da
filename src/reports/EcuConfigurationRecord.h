// The ECU's working configuration: the 520-byte record sent with "cfg" and fetched with "getcfg".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "installation/InstallationRecord.h"

namespace oriel {

inline constexpr std::size_t kEcuConfigurationRecordSize = 520;

/// Lengths in metres. On the wire every field is little-endian, single-precision values are
/// IEEE floats, with no gaps, in this order.
struct EcuConfigurationRecord {
    float vehicleLength = 0;
    float vehicleWidth = 0;
    float frontPivot = 0;
    float rearPivot = 0;
    float wheelbase = 0;
    float sensorRange = 0;
    float sensorMinRange = 0;
    float sensorOutOfRange = 0;
    float sensorFrequency = 0;  ///< Hz
    float dataPeriod = 0;       ///< seconds
    std::array<float, kMaxSensors> sensorXRaw{};  ///< distance from the front
    std::array<float, kMaxSensors> sensorX{};     ///< distance from the back
    std::array<float, kMaxSensors> sensorY{};     ///< height
    std::array<float, kMaxSensors> alarmThresholdMin{};
    std::array<float, kMaxSensors> alarmThreshold1{};
    std::array<float, kMaxSensors> alarmThreshold2{};
    std::array<float, kMaxSensors> alarmThreshold3{};
    std::int32_t csIndicator = 0;
    std::int32_t csMode = 0;
    float csTurnRate = 0;
    std::int32_t sensorCount = 0;
    std::int32_t lev1CalX = 0, lev1CalY = 0, lev1CalZ = 0;
    std::int32_t installationSide = 0;  ///< 0 = left, any other value = right
};

/// The record's 520 bytes as they travel to the ECU (before the check value).
std::array<std::uint8_t, kEcuConfigurationRecordSize> encodeEcuConfigurationRecord(
    const EcuConfigurationRecord& record);

/// The record held by the first 520 bytes of `bytes`; the caller makes sure there are that many.
EcuConfigurationRecord decodeEcuConfigurationRecord(std::span<const std::uint8_t> bytes);

}  // namespace oriel
