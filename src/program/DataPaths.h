// The table of every fixed file and folder the tool reads or writes outside a file dialog.
#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace oriel {

/// Indexes of the data path table.
enum DataPathIndex : int {
    PATH_LAST_VEHICLE_CONFIG = 0,
    PATH_LAST_SENSOR_CONFIG = 1,
    PATH_INSTALLATION_FILES = 2,  ///< folder, with a trailing separator
    PATH_FIRMWARE = 3,
    PATH_DIAGNOSTIC_CSV = 4,
    PATH_DIAGNOSTIC_TXT = 5,
    PATH_ECU_CONFIG_CSV = 6,
    PATH_ECU_CONFIG_TXT = 7,
    PATH_ERROR_LOG_CSV = 8,
    PATH_ERROR_LOG_TXT = 9,
    PATH_INSTALLATION_LOG_CSV = 10,
    PATH_INSTALLATION_LOG_TXT = 11,
    PATH_COM_PORT_CONFIG = 12,
    PATH_DISPLAY_SETTINGS = 13,
    PATH_AUDIO = 14,  ///< folder, with a trailing separator
    PATH_ECU_FIRMWARE_HISTORY = 15,
    PATH_SOFTWARE_HISTORY = 16,
};

/// The folder tree made under Documents at every start, in this order.
inline constexpr const char* kDataFolders[] = {
    "/Oriel Vantage",
    "/Oriel Vantage/Installation Files",
    "/Oriel Vantage/Diagnostic Data",
    "/Oriel Vantage/ECU Configurations",
    "/Oriel Vantage/ECU Error Logs",
    "/Oriel Vantage/ECU Installation Logs",
};

/// Composes the paths from the Documents folder and the program folder, both fixed at start.
/// Immutable, so any thread may ask.
class DataPaths {
public:
    DataPaths(std::string documentsFolder, std::string programFolder)
        : documents_(std::move(documentsFolder)), program_(std::move(programFolder)) {}

    /// The full path of a table entry; "" for an index outside 0..16.
    std::string GetDataPath(int index) const;
    const std::string& GetDocumentsFolder() const { return documents_; }
    const std::string& GetProgramFolder() const { return program_; }

private:
    std::string documents_;
    std::string program_;
};

/// The program's folder from the executable's path: the folder holding it, less a last
/// component "debug", "release" or "symbol_release" (any case). The path keeps its case.
std::string GetProgramFolder(const std::string& executablePath);

/// Where Firmware/, Audio/ and Docs/ are: the program folder when any of them lies beside the
/// program, else <prefix>/share/oriel-vantage for an installed program that has it.
std::string ResolveProgramDataFolder(const std::string& programFolder, FileSystem& files);

}  // namespace oriel
