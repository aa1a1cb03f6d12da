// Turns the vehicle's moment into the ECU's live record: accelerometer and gyroscope counts for
// the box's mounting, the B7 pulse timings for the speed, the inputs and the sensor readings.
#pragma once

#include <cstdint>

#include "Mounting.h"
#include "VehicleMoment.h"
#include "link/UdsDataRecord.h"

namespace oriel::sim {

/// Accelerometer counts per m/s^2 and the gravity they measure.
inline constexpr double kAccelCountsPerMs2 = 1638.4;
inline constexpr double kGravity = 9.81;
/// Gyroscope counts per degree a second: the full 16-bit range spans 490 deg/s.
inline constexpr double kGyroCountsPerDegS = 65536.0 / 490.0;
/// The pulse timing the ECU reports while the B7 signal is sound, and while it is faulty.
inline constexpr double kLittleT = 96000;
inline constexpr double kFaultyLittleT = 30000;

/// The live record of `moment`; `noiseSeed` (the record's running number) varies the small
/// sensor noise from record to record. The timestamp and system time are left for the caller.
UdsDataRecord EncodeMoment(const VehicleMoment& moment, Mounting mounting, std::int64_t noiseSeed);

/// A signed axis reading as the ECU sends it: 16-bit two's complement, 0 to 65535.
std::int32_t AsSixteenBits(long counts);

}  // namespace oriel::sim
