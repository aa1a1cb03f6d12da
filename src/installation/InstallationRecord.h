// The one in-memory model of the installation being fitted: vehicle, sensors, the bound ECU,
// the test statuses and the files that describe it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "installation/TestStatus.h"

namespace oriel {

inline constexpr int kMaxAxles = 7;
inline constexpr int kMaxSensors = 16;
inline constexpr int kFirmwareVersionLength = 12;

/// Axle types as stored in the record and in vehicle files.
enum AxleType : std::int32_t { AXLE_NOT_SET = 0, AXLE_STEERING = 1, AXLE_FIXED = 2 };

/// Fitting sides: the side of the vehicle that carries the sensors.
enum FittingSide : std::int32_t { FITTING_LEFT = 0, FITTING_RIGHT = 1 };

inline constexpr const char* kNoFile = "no file";

/// Lengths are metres: distances from the front of the vehicle, heights up from the ground.
/// A length of 0 means "not entered". Field order and widths are what the file formats and
/// the records sent to the ECU rely on. The record is a plain value: copying it makes the
/// read-only snapshots handed to the report and export code.
struct InstallationRecord {
    std::uint32_t installTimeHigh = 0;  ///< FILETIME of the last save, high half
    std::uint32_t installTimeLow = 0;   ///< FILETIME of the last save, low half
    std::uint32_t ecuBootCount = 0;
    bool configurationExported = false;
    std::string installationFilePath = kNoFile;
    std::uint32_t ecuSerialNumber = 0;  ///< 0 = not yet bound to an ECU
    std::int32_t programMode = 0;       ///< 0 = "Standard", else "User Configurable"
    std::int32_t vehicleDataStatus = TEST_NOT_DONE;
    std::int32_t sensorDataStatus = TEST_NOT_DONE;
    std::array<float, kMaxSensors> clearanceResult{};
    float levelAccelX = 0, levelAccelY = 0, levelAccelZ = 0;
    std::int32_t levelAxisSignX = 0, levelAxisSignY = 0, levelAxisSignZ = 0;
    bool statusesConfirmed = false;
    std::array<char, kFirmwareVersionLength> ecuFirmwareVersion{};  ///< not terminated when full
    float ecuFirmwareVersionNumber = 0;
    std::string vehicleFilePath = kNoFile;  ///< bare name, no folder, no extension
    std::string sensorFilePath = kNoFile;   ///< bare name, no folder, no extension
    std::int32_t axleCount = 0;
    double vehicleLength = 0;
    double cabWidth = 0;
    double tyreDiameter = 0;
    std::array<double, kMaxAxles> axleDistance{};
    std::array<std::int32_t, kMaxAxles> axleType{AXLE_STEERING, 0, 0, 0, 0, 0, 0};
    std::int32_t fittingSide = FITTING_RIGHT;
    std::int32_t sensorCount = 0;
    std::array<double, kMaxSensors> sensorDistance{};
    std::array<double, kMaxSensors> sensorHeight{};
    std::array<std::int32_t, kTestCount> testStatus{};        ///< live statuses
    std::array<std::int32_t, kTestCount> storedTestStatus{};  ///< as held in the installation file

    /// Writes the status into both sets, so that a save before the bound ECU is connected
    /// keeps it as well.
    void setTestStatus(int testIndex, std::int32_t status);
    /// The six statuses an installation file stores.
    std::array<std::int32_t, kTestCount> statusesForSaving() const;
    /// The bound ECU is connected: the stored statuses become the live ones.
    void confirmStoredStatuses();
    /// Another ECU is connected: all twelve statuses become TEST_NOT_DONE.
    void discardStatuses();
    /// Takes the connected ECU's firmware version text (12 bytes, copied whole) and start count.
    void takeEcuIdentity(const std::array<char, kFirmwareVersionLength>& firmwareVersion,
                         std::uint32_t startCount);
    void clearVehicleData();
    void clearSensorData();
    /// Vehicle length minus the last sensor's distance; only meaningful with a sensor.
    double lastSensorToBack() const;
    /// The axles the count names, never more than the record has room for (0 to 7).
    int axlesInUse() const;
    /// The sensors the count names, never more than the record has room for (0 to 16).
    int sensorsInUse() const;
};

/// The numeric form of a firmware version text "d.dd": byte 0 + 0.1 x byte 2 + 0.01 x byte 3
/// (digit values, single precision). Bytes 1 and 4 on are not looked at, so "1,07" is 1.07 too.
float firmwareVersionNumber(const std::array<char, kFirmwareVersionLength>& versionText);

}  // namespace oriel
