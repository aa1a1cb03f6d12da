// What the ECU holds before the tool first exports to it: a factory configuration record and
// an installation log that names no installation.
#pragma once

#include <cstdint>
#include <string>

namespace oriel::sim {

inline constexpr std::size_t kConfigurationSize = 520;
inline constexpr std::size_t kInstallationLogSize = 228;

/// 520 bytes: a 10 m vehicle with `sensorCount` sensors 1.5 m apart from 1 m, the fixed ranges
/// and thresholds, no level calibration yet (all three factors 0), fitted on the left.
std::string DefaultConfiguration(int sensorCount);

/// 228 bytes: no file names, no software version, installation time 0, every test status
/// TEST_NOT_DONE; the ECU's own firmware version and start count.
std::string DefaultInstallationLog(const std::string& firmwareVersion, std::int32_t startCount);

/// The record followed by its CRC-32/MPEG-2 check value, little-endian, as it travels.
std::string WithCheckValue(std::string record);

}  // namespace oriel::sim
