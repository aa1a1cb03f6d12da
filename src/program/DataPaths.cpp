/*
 * Turns table indexes into full paths and finds where the program's data lives. Each entry pairs a
 * base with a literal: the Documents folder, the program folder or nothing. GetDataPath joins the
 * chosen folder with the literal. GetProgramFolder strips the file name and a build-configuration
 * folder from the executable path. ResolveProgramDataFolder then checks for data folders beside
 * the program, and otherwise looks in a share folder under the program folder's parent.
 */
#include "program/DataPaths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace oriel {

namespace {

// Picks which stored folder is put in front of the literal; with None the literal is the whole
// path.
enum class Base { Documents, Program, None };

struct PathEntry {
    Base base;
    std::string_view literal;
};

// Entry i must stay at index i of DataPathIndex. The Documents and Program literals begin with
// '/', so they are joined to the folder without a separator.
constexpr std::array<PathEntry, 17> kPathTable = {{
    {Base::Documents, "/Oriel Vantage/Installation Files/lastVehicleConfig.nvc"},
    {Base::Documents, "/Oriel Vantage/Installation Files/lastSensorConfig.nsc"},
    {Base::Documents, "/Oriel Vantage/Installation Files/"},
    {Base::Program, "/Firmware/K417_FW"},
    {Base::Documents, "/Oriel Vantage/Diagnostic Data/OrielDiagnosticData.csv"},
    {Base::Documents, "/Oriel Vantage/Diagnostic Data/OrielDiagnosticData.txt"},
    {Base::Documents, "/Oriel Vantage/ECU Configurations/EcuConfigFile.csv"},
    {Base::Documents, "/Oriel Vantage/ECU Configurations/EcuConfigFile.txt"},
    {Base::Documents, "/Oriel Vantage/ECU Error Logs/OrielErrorLog.csv"},
    {Base::Documents, "/Oriel Vantage/ECU Error Logs/OrielErrorLog.txt"},
    {Base::Documents, "/Oriel Vantage/ECU Installation Logs/Installation.csv"},
    {Base::Documents, "/Oriel Vantage/ECU Installation Logs/Installation.txt"},
    {Base::Documents, "/COM Port Configuration.txt"},
    // Kept as the table has it; on Linux the desktop's display settings are started by the shell.
    {Base::None, "C:/Windows/System32/DpiScaling.exe"},
    {Base::Program, "/Audio/"},
    {Base::Program, "/Docs/ECU Firmware Version History.txt"},
    {Base::Program, "/Docs/Configuration Software Version History.txt"},
}};

std::string toLower(std::string_view text) {
    // The cast to unsigned char keeps bytes above 127 in the range tolower accepts.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

std::string DataPaths::GetDataPath(int index) const {
    // An index outside 0..16 gives "", not an out-of-range read.
    if (index < 0 || index >= static_cast<int>(kPathTable.size())) return {};
    const PathEntry& entry = kPathTable[static_cast<std::size_t>(index)];
    switch (entry.base) {
        case Base::Documents: return documents_ + std::string(entry.literal);
        case Base::Program: return program_ + std::string(entry.literal);
        case Base::None: return std::string(entry.literal);
    }
    // Reached only if the base holds a value outside the three enumerators.
    return {};
}

std::string GetProgramFolder(const std::string& executablePath) {
    // Example: "/opt/app/Release/tool" gives "/opt/app/Release", then "/release" matches and
    // "/opt/app" is returned.
    const auto lastSeparator = executablePath.rfind('/');
    // A path with no separator is returned unchanged.
    if (lastSeparator == std::string::npos) return executablePath;
    std::string folder = executablePath.substr(0, lastSeparator);

    const auto folderSeparator = folder.rfind('/');
    if (folderSeparator != std::string::npos) {
        // The substring keeps its leading '/', hence the comparisons below include it. Only this
        // copy is lowered, and the folder itself keeps its case.
        const std::string lastComponent = toLower(std::string_view(folder).substr(folderSeparator));
        if (lastComponent == "/debug" || lastComponent == "/release" ||
            lastComponent == "/symbol_release") {
            folder.resize(folderSeparator);
        }
    }
    return folder;
}

std::string ResolveProgramDataFolder(const std::string& programFolder, FileSystem& files) {
    // Any one of the three folders is enough to keep the program folder.
    for (const char* sub : {"/Firmware", "/Audio", "/Docs"}) {
        if (files.isFolder(programFolder + sub)) return programFolder;
    }
    const auto separator = programFolder.rfind('/');
    if (separator != std::string::npos) {
        // Example: for "/usr/bin" this checks the named folder under "/usr/share".
        const std::string shared = programFolder.substr(0, separator) + "/share/oriel-vantage";
        if (files.isFolder(shared)) return shared;
    }
    // When neither place has the folders, the program folder is returned anyway.
    return programFolder;
}

}  // namespace oriel
