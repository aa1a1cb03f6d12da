// A known installation and the byte helpers that the record and report tests share.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "installation/InstallationRecord.h"
#include "reports/ReportResult.h"

namespace oriel::testdata {

/// FILETIME of 2026-03-14 08:26:53 UTC.
inline constexpr std::uint64_t kTruckInstallTime = 134179504130000000ULL;

/// A 12 m three-axle truck (steering axle at 1.5 m, fixed axles at 7.0 and 8.5 m) with six
/// sensors on the right, calibrated with the ECU's Z axis reversed, bound to ECU 0x80000001.
inline InstallationRecord truckInstallation() {
    InstallationRecord r;
    r.installationFilePath = "/home/fitter/Documents/Oriel Vantage/Installation Files/Truck 12.nif";
    r.vehicleFilePath = "Scania R450";
    r.sensorFilePath = "Six sensors";
    r.installTimeHigh = static_cast<std::uint32_t>(kTruckInstallTime >> 32);
    r.installTimeLow = static_cast<std::uint32_t>(kTruckInstallTime);
    r.ecuSerialNumber = 0x80000001u;
    r.ecuBootCount = 57;
    r.ecuFirmwareVersion = {'1', '.', '0', '5'};
    r.vehicleLength = 12.0;
    r.cabWidth = 2.5;
    r.axleCount = 3;
    r.axleDistance = {1.5, 7.0, 8.5};
    r.axleType = {AXLE_STEERING, AXLE_FIXED, AXLE_FIXED};
    r.fittingSide = FITTING_RIGHT;
    r.sensorCount = 6;
    r.sensorDistance = {2.0, 4.0, 6.0, 8.0, 10.0, 11.5};
    r.sensorHeight = {0.5, 0.5, 0.6, 0.6, 0.5, 0.5};
    r.levelAccelX = 0.12f;
    r.levelAccelY = -0.05f;
    r.levelAccelZ = 9.81f;
    r.levelAxisSignZ = -1;
    r.clearanceResult = {40.5f, 41.25f, 39.0f, 42.75f, 38.5f, 40.0f};
    r.testStatus = {TEST_SUCCESS, TEST_SUCCESS, TEST_SUCCESS, TEST_SUCCESS, TEST_SUCCESS, TEST_SKIPPED};
    return r;
}

/// Writes `value` little-endian at `offset`, as the ECU lays out its records.
template <typename T>
void putLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t offset, T value) {
    std::uint64_t bits = 0;
    if constexpr (std::is_same_v<T, float>) {
        bits = std::bit_cast<std::uint32_t>(value);
    } else {
        bits = static_cast<std::make_unsigned_t<T>>(value);
    }
    for (std::size_t i = 0; i < sizeof value; ++i) bytes.at(offset + i) = static_cast<std::uint8_t>(bits >> (8 * i));
}

/// The `size` bytes at `offset` as hexadecimal pairs ("00 00 40 41").
inline std::string hexAt(const std::uint8_t* bytes, std::size_t offset, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0) text += ' ';
        text += kDigits[bytes[offset + i] >> 4];
        text += kDigits[bytes[offset + i] & 0xF];
    }
    return text;
}

/// The writers' numeric result for a failure.
inline std::int32_t codeOf(ReportFailure failure) {
    return ReportResult{.failure = failure, .reason = {}}.code();
}

/// `text` repeated `times` times.
inline std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

}  // namespace oriel::testdata
