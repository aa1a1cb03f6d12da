/*
 * Turns an installation snapshot into the fixed-size log record that is sent to the ECU. Each text
 * is cut to its field and zero-padded by textField. Numbers and statuses are copied field by
 * field. The last-sensor distance is read only when the sensor count names a real slot.
 */
#include "reports/InstallationLogBuilder.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "installation/FileNames.h"
#include "program/ProgramTitle.h"

namespace oriel {

namespace {

/// `text` cut to the field and zero-padded.
template <std::size_t N>
std::array<char, N> textField(std::string_view text) {
    // Value-initialised, so every byte that the text does not reach stays zero. "abc" in a 32-byte
    // field leaves 29 zero bytes after it, while a 40-character text keeps only its first 32
    // characters and gets no terminating zero.
    std::array<char, N> field{};
    std::copy_n(text.begin(), std::min(text.size(), N), field.begin());
    return field;
}

}  // namespace

InstallationLogRecord buildInstallationLogRecord(const InstallationRecord& installation) {
    InstallationLogRecord log;
    // Only the installation file loses its folder and extension here; the vehicle and sensor paths
    // below go in as given, cut from the front to 32 characters.
    log.installationFileName = textField<kLogFileNameLength>(bareFileName(installation.installationFilePath));
    log.vehicleFileName = textField<kLogFileNameLength>(installation.vehicleFilePath);
    log.sensorFileName = textField<kLogFileNameLength>(installation.sensorFilePath);
    log.ecuFirmwareVersion = installation.ecuFirmwareVersion;
    // The boot count is narrowed to the record's signed 32-bit field.
    log.ecuBootCount = static_cast<std::int32_t>(installation.ecuBootCount);
    // The configuration software's own version, not the installation's, so every log carries the
    // version of the program that wrote it.
    log.softwareVersion = textField<kLogVersionLength>(kSoftwareVersion);
    log.installTimeHigh = installation.installTimeHigh;
    log.installTimeLow = installation.installTimeLow;
    log.programMode = installation.programMode;
    log.elmStatus = installation.testStatus[TEST_INDEX_ELM];
    log.clearanceStatus = installation.testStatus[TEST_INDEX_CLEARANCE];
    log.speedTestStatus = installation.testStatus[TEST_INDEX_SPEED_AND_TURN];
    log.levelAccelX = installation.levelAccelX;
    log.levelAccelY = installation.levelAccelY;
    log.levelAccelZ = installation.levelAccelZ;
    log.clearanceResult = installation.clearanceResult;
    // Without a sensor there is no last sensor; the field stays 0 rather than reading slot -1.
    const bool hasSensor = installation.sensorCount >= 1 && installation.sensorCount <= kMaxSensors;
    log.lastSensorToBack = hasSensor ? static_cast<float>(installation.lastSensorToBack()) : 0.0f;
    return log;
}

}  // namespace oriel
