// The summary of an installation kept in the ECU: the 228-byte record sent with "flset" and
// fetched with "flget".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "installation/InstallationRecord.h"

namespace oriel {

inline constexpr std::size_t kInstallationLogRecordSize = 228;
inline constexpr std::size_t kLogFileNameLength = 32;
inline constexpr std::size_t kLogVersionLength = 12;

/// On the wire every field is little-endian, single-precision values are IEEE floats, with no
/// gaps, in this order. Texts are zero-padded; one that fills its field has no terminating zero.
struct InstallationLogRecord {
    std::array<char, kLogFileNameLength> installationFileName{};  ///< no folder, no extension
    std::array<char, kLogFileNameLength> vehicleFileName{};
    std::array<char, kLogFileNameLength> sensorFileName{};
    std::array<char, kLogVersionLength> ecuFirmwareVersion{};
    std::int32_t ecuBootCount = 0;
    std::array<char, kLogVersionLength> softwareVersion{};  ///< the configuration software's
    std::uint32_t installTimeHigh = 0;  ///< FILETIME of the installation, high half
    std::uint32_t installTimeLow = 0;
    std::int32_t programMode = 0;  ///< 0 = "Standard", else "User Configurable"
    std::int32_t elmStatus = 0;    ///< TestStatus values
    std::int32_t clearanceStatus = 0;
    std::int32_t speedTestStatus = 0;
    float levelAccelX = 0, levelAccelY = 0, levelAccelZ = 0;
    std::array<float, kMaxSensors> clearanceResult{};
    float lastSensorToBack = 0;  ///< metres
};

/// The record's 228 bytes as they travel to the ECU (before the check value).
std::array<std::uint8_t, kInstallationLogRecordSize> encodeInstallationLogRecord(const InstallationLogRecord& record);

/// The record held by the first 228 bytes of `bytes`; the caller makes sure there are that many.
InstallationLogRecord decodeInstallationLogRecord(std::span<const std::uint8_t> bytes);

}  // namespace oriel
