// The boxes that tell the fitter a vehicle, sensor or installation file could not be used.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Dialogs.h"
#include "platform/FileSystem.h"

namespace oriel {

inline constexpr const char* kFileWarningCaption = "File Warning";
inline constexpr const char* kCouldNotOpenFile = "Could not open file.";
inline constexpr const char* kInputFileEmpty = "The input file is empty.";
inline constexpr const char* kInputFileTooLarge = "The input file is too large.";
inline constexpr const char* kInputFileTooSmall = "The input file is too small.";

inline constexpr const char* kInstallationFileErrorCaption = "Installation File Error";
inline constexpr const char* kInstallationFileCorrupt = "The installation file is corrupt.";

inline constexpr const char* kErrorLoadingDataCaption = "Error Loading Data";
inline constexpr const char* kVehicleDataNotLoaded = "The vehicle data has not been loaded.";
inline constexpr const char* kSensorDataNotLoaded = "The sensor data has not been loaded.";

/// A modal box with a warning icon and an OK button, owned by no window.
void showWarningBox(Dialogs& dialogs, std::string_view caption, std::string_view text);

/// The "Error Loading Data" box the main window shows when a vehicle or sensor load that the
/// fitter asked for did not happen.
void showDataNotLoaded(Dialogs& dialogs, bool vehicleData);

/// Reads a whole file of at most `maxBytes` bytes. A file that cannot be opened gets the
/// "Could not open file." box (always); an empty or larger file gets "The input file is empty."
/// or "The input file is too large." unless `quiet`. Nothing comes back in those cases.
std::optional<std::string> readWholeFile(Dialogs& dialogs, FileSystem& files, const std::string& path,
                                         std::size_t maxBytes, bool quiet);

}  // namespace oriel
