// One decoded line from the ECU: a live data record, or the identity sent in answer to "ver".
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace oriel {

inline constexpr int kRecordSensorCount = 16;
inline constexpr int kIdentityVersionLength = 12;

/// Fields in the order of the line's keys. The live instance is filled by ParseUdsRecord, the
/// identity instance by ParseIdentity (only its three identity fields are used).
struct UdsDataRecord {
    double timestamp = 0;
    std::int32_t system = 0;
    std::int32_t usr = 0;
    std::int32_t left = 0;     ///< left indicator input
    std::int32_t right = 0;    ///< right indicator input
    std::int32_t reverse = 0;  ///< reverse gear input
    double speed = 0;
    double turnRate = 0;
    std::array<std::int32_t, kRecordSensorCount> sensor{};  ///< element 0 is "S1"
    std::int32_t pulseThisIteration = 0;
    std::int32_t rawGyro = 0;
    std::int32_t imuGx = 0, imuGy = 0, imuGz = 0;
    std::int32_t imuXlX = 0, imuXlY = 0, imuXlZ = 0;  ///< accelerometer
    std::int32_t status = 0;
    std::int32_t serialNumber = 0;
    /// Zero-filled after the text; not terminated when all 12 characters are used.
    std::array<char, kIdentityVersionLength> firmwareVersion{};
    std::int32_t startCount = 0;
    double bigT = 0;
    double littleT = 0;
    std::int32_t gyroDrift = 0;
    /// The line being decoded; each key lookup consumes it up to the key's value.
    std::string rawLine;
};

}  // namespace oriel
