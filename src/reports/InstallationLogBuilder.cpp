#include "reports/InstallationLogBuilder.h"

#include <algorithm>
#include <cstddef>

#include "program/ProgramTitle.h"

namespace oriel {

namespace {

constexpr std::size_t kExtensionLength = 4;  // ".nif"

/// `text` cut to the field and zero-padded.
template <std::size_t N>
std::array<char, N> textField(std::string_view text) {
    std::array<char, N> field{};
    std::copy_n(text.begin(), std::min(text.size(), N), field.begin());
    return field;
}

}  // namespace

std::string installationNameForLog(std::string_view installationFilePath) {
    const std::size_t slash = installationFilePath.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? installationFilePath : installationFilePath.substr(slash + 1);
    name.remove_suffix(std::min(name.size(), kExtensionLength));
    return std::string(name);
}

InstallationLogRecord buildInstallationLogRecord(const InstallationRecord& installation) {
    InstallationLogRecord log;
    log.installationFileName = textField<kLogFileNameLength>(installationNameForLog(installation.installationFilePath));
    log.vehicleFileName = textField<kLogFileNameLength>(installation.vehicleFilePath);
    log.sensorFileName = textField<kLogFileNameLength>(installation.sensorFilePath);
    log.ecuFirmwareVersion = installation.ecuFirmwareVersion;
    log.ecuBootCount = static_cast<std::int32_t>(installation.ecuBootCount);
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
