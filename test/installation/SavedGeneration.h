// The installation that the crash-safety test saves over and over: one record per generation,
// each of a different size, so that a torn file can never pass for a whole one.
#pragma once

#include <string>

#include "installation/InstallationRecord.h"

namespace oriel::crash {

/// The file names the saving loop writes inside its folder.
inline constexpr const char* kVehicleFileName = "truck.nvc";
inline constexpr const char* kSensorFileName = "truck.nsc";
inline constexpr const char* kInstallationFileName = "truck.nif";

/// The record of generation `generation`, its installation file at `installationFilePath`.
/// The ECU serial number is the generation, so an installation file names its own.
InstallationRecord recordOfGeneration(int generation, const std::string& installationFilePath);

}  // namespace oriel::crash
