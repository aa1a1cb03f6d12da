// The installation file (.nif): one line of fixed-order fields ending in a CRC-32 check value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "installation/InstallationRecord.h"

namespace oriel {

/// The reader refuses a larger file as "too large".
inline constexpr std::size_t kInstallationFileMaxBytes = 300;

/// What a verified installation file holds, before it is put into the record.
struct InstallationFileData {
    std::uint32_t installTimeHigh = 0;
    std::uint32_t installTimeLow = 0;
    std::uint32_t ecuSerialNumber = 0;
    std::int32_t programMode = 0;
    std::int32_t vehicleDataStatus = 0;
    std::int32_t sensorDataStatus = 0;
    std::array<std::int32_t, kTestCount> storedTestStatus{};
    /// Each missing when its letters are missing from the file.
    std::optional<float> levelAccelX, levelAccelY, levelAccelZ;
    std::array<float, kMaxSensors> clearanceResult{};
    std::string vehicleFilePath;
    std::string sensorFilePath;
};

/// The whole file for the record, saved at `fileTime` (a FILETIME), check value included.
std::string installationFileText(const InstallationRecord& record, std::uint64_t fileTime);

/// True when the last 8 characters are hexadecimal (either case) and equal the check value of
/// every byte before them.
bool checkValueMatches(std::string_view content);

/// The fields of a whole file content. Nothing when the check value does not match, when the
/// 16 clearance results with their closing "Q" or the two "#"-terminated file names cannot be
/// found, or when a file name could reach outside the installation-files folder (such a file is
/// as corrupt as a damaged one). A name ends at its first "#".
std::optional<InstallationFileData> parseInstallationContent(std::string_view content);

/// Puts the fields into the record: the stored test statuses (the live ones are left alone),
/// the side reset to right, and for each level axis above 8.0 the sign -1, below -8.0 the sign
/// +1 (otherwise the sign keeps its value).
void applyInstallationData(const InstallationFileData& data, InstallationRecord& record);

}  // namespace oriel
