/*
 * Checks how data paths are built from a documents folder and a program folder, and how the
 * program folder is found from the executable path. GetDataPath indexes a fixed table of seventeen
 * entries, some under each base, and returns an empty string for any index outside it.
 * ResolveProgramDataFolder picks where program data lives by looking for an Audio folder.
 */
#include "program/DataPaths.h"

#include <gtest/gtest.h>

#include "fakes/MemoryFileSystem.h"

namespace oriel {
namespace {

TEST(DataPathsTest, EveryEntryOfTheTable) {
    const DataPaths paths("/home/fitter/Documents", "/opt/oriel");
    const char* expected[] = {
        "/home/fitter/Documents/Oriel Vantage/Installation Files/lastVehicleConfig.nvc",
        "/home/fitter/Documents/Oriel Vantage/Installation Files/lastSensorConfig.nsc",
        "/home/fitter/Documents/Oriel Vantage/Installation Files/",
        "/opt/oriel/Firmware/K417_FW",
        "/home/fitter/Documents/Oriel Vantage/Diagnostic Data/OrielDiagnosticData.csv",
        "/home/fitter/Documents/Oriel Vantage/Diagnostic Data/OrielDiagnosticData.txt",
        "/home/fitter/Documents/Oriel Vantage/ECU Configurations/EcuConfigFile.csv",
        "/home/fitter/Documents/Oriel Vantage/ECU Configurations/EcuConfigFile.txt",
        "/home/fitter/Documents/Oriel Vantage/ECU Error Logs/OrielErrorLog.csv",
        "/home/fitter/Documents/Oriel Vantage/ECU Error Logs/OrielErrorLog.txt",
        "/home/fitter/Documents/Oriel Vantage/ECU Installation Logs/Installation.csv",
        "/home/fitter/Documents/Oriel Vantage/ECU Installation Logs/Installation.txt",
        "/home/fitter/Documents/COM Port Configuration.txt",
        "C:/Windows/System32/DpiScaling.exe",
        "/opt/oriel/Audio/",
        "/opt/oriel/Docs/ECU Firmware Version History.txt",
        "/opt/oriel/Docs/Configuration Software Version History.txt",
    };
    // Indices 0 to 16: the firmware, audio and docs entries sit under the program folder, one
    // entry is an absolute path that ignores both bases, and the rest sit under the documents
    // folder; folder entries end with "/".
    for (int index = 0; index < 17; ++index) {
        EXPECT_EQ(paths.GetDataPath(index), expected[index]) << "index " << index;
    }
    // One past the end and a negative index both give an empty string.
    EXPECT_EQ(paths.GetDataPath(17), "");
    EXPECT_EQ(paths.GetDataPath(-1), "");
}

TEST(DataPathsTest, AnUnknownDocumentsFolderLeavesPathsOnAnEmptyBase) {
    const DataPaths paths("", "/opt/oriel");
    // An empty documents folder is joined as it is, which leaves the path at the root.
    EXPECT_EQ(paths.GetDataPath(PATH_COM_PORT_CONFIG), "/COM Port Configuration.txt");
}

TEST(GetProgramFolderTest, StripsOnlyABuildConfigurationFolder) {
    struct Case {
        const char* executable;
        const char* folder;
    };
    // The executable name is dropped, then the last folder too, but only when it is one of the
    // listed build folders; "releases" is not one of them, so it stays.
    const Case cases[] = {
        {"/home/fitter/Tool/Symbol_Release/oriel-vantage", "/home/fitter/Tool"},
        {"/home/fitter/Tool/Release/oriel-vantage", "/home/fitter/Tool"},
        {"/home/fitter/Tool/debug/oriel-vantage", "/home/fitter/Tool"},
        {"/home/fitter/Tool/releases/oriel-vantage", "/home/fitter/Tool/releases"},
        {"/home/fitter/Tool/oriel-vantage", "/home/fitter/Tool"},
        {"/Opt/Oriel Vantage/Bin/oriel-vantage", "/Opt/Oriel Vantage/Bin"},  // case kept
        {"oriel-vantage", "oriel-vantage"},                                     // no separator
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetProgramFolder(c.executable), c.folder) << c.executable;
    }
}

TEST(ResolveProgramDataFolderTest, PrefersFilesBesideTheProgramThenTheSharedDataFolder) {
    fakes::MemoryFileSystem files;
    files.putFolder("/usr/share/oriel-vantage");
    // /usr/bin has no Audio folder yet, so the shared data folder is chosen.
    EXPECT_EQ(ResolveProgramDataFolder("/usr/bin", files), "/usr/share/oriel-vantage");

    files.putFolder("/usr/bin/Audio");
    // Once /usr/bin has an Audio folder, the program folder wins.
    EXPECT_EQ(ResolveProgramDataFolder("/usr/bin", files), "/usr/bin");

    // A program folder outside /usr/bin that has no Audio folder comes back unchanged, even though
    // the shared folder exists.
    EXPECT_EQ(ResolveProgramDataFolder("/opt/elsewhere", files), "/opt/elsewhere");
}

}  // namespace
}  // namespace oriel
