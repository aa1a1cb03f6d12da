/*
 * Exercises the data-file helpers on a real POSIX file system in a fresh temporary folder and on
 * the in-memory fake. Appending creates a file and then extends it. A failed open reports the path
 * and the system's reason. The folder tree is created parent first, and sound effects play from
 * the program's Audio folder only when enabled.
 */
#include "program/DataFiles.h"
#include "program/SoundEffects.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "fakes/FakePlatform.h"
#include "platform/posix/PosixFileSystem.h"

namespace oriel {
namespace {

std::string readAll(const std::string& path) {
    // Binary mode keeps the CR LF pairs exactly as written.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(DataFilesTest, AppendingCreatesTheFileThenAddsToItsEnd) {
    std::string documents = ::testing::TempDir() + "documents-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so documents then holds the real folder name.
    ASSERT_NE(::mkdtemp(documents.data()), nullptr);
    PosixFileSystem files;
    const DataPaths paths(documents, "/opt/oriel");
    CreateDataFolders(paths, files);
    const std::string csv = paths.GetDataPath(PATH_ECU_CONFIG_CSV);

    EXPECT_TRUE(AppendToDataFile(paths, files, PATH_ECU_CONFIG_CSV, "").ok());
    EXPECT_TRUE(files.isFile(csv)) << "an empty text still creates the file";
    EXPECT_TRUE(AppendToDataFile(paths, files, PATH_ECU_CONFIG_CSV, "a,b\r\n").ok());
    EXPECT_TRUE(AppendToDataFile(paths, files, PATH_ECU_CONFIG_CSV, "c,d\r\n").ok());
    // The two appends are joined in call order with nothing added between them.
    EXPECT_EQ(readAll(csv), "a,b\r\nc,d\r\n");
}

TEST(DataFilesTest, AppendingWhereNoFileCanBeOpenedFails) {
    PosixFileSystem files;
    // The documents folder does not exist, so the open fails; the reason is "open ", the full
    // path, then the system's error text.
    const DataPaths paths("/nonexistent-documents-folder", "/opt/oriel");
    const FileResult result = AppendToDataFile(paths, files, PATH_ERROR_LOG_TXT, "x");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.reason(),
              "open /nonexistent-documents-folder/Oriel Vantage/ECU Error Logs/OrielErrorLog.txt: "
              "No such file or directory");
}

TEST(DataFilesTest, TheFolderTreeIsMadeInOrder) {
    fakes::MemoryFileSystem files;
    // Only the documents folder exists beforehand, so each folder below is created, the parent
    // before its children.
    files.putFolder("/home/fitter/Documents");
    const DataPaths paths("/home/fitter/Documents", "/opt/oriel");
    CreateDataFolders(paths, files);
    const std::vector<std::string> expected = {
        "/home/fitter/Documents/Oriel Vantage",
        "/home/fitter/Documents/Oriel Vantage/Installation Files",
        "/home/fitter/Documents/Oriel Vantage/Diagnostic Data",
        "/home/fitter/Documents/Oriel Vantage/ECU Configurations",
        "/home/fitter/Documents/Oriel Vantage/ECU Error Logs",
        "/home/fitter/Documents/Oriel Vantage/ECU Installation Logs",
    };
    EXPECT_EQ(files.createdFolders(), expected);
    for (const auto& folder : expected) EXPECT_TRUE(files.isFolder(folder)) << folder;
}

TEST(DataFilesTest, SoundEffectsPlayFromTheAudioFolderOnlyWhenEnabled) {
    fakes::FakeSound sound;
    const DataPaths paths("/home/fitter/Documents", "/opt/oriel");
    // Sound is disabled for the first call, so the one recorded file comes from the second call,
    // under the program folder's Audio directory.
    PlaySoundEffect(paths, sound, false, kErrorSound);
    PlaySoundEffect(paths, sound, true, kSuccessSound);
    EXPECT_EQ(sound.played(), std::vector<std::string>{"/opt/oriel/Audio/WindowsSuccess.wav"});
}

}  // namespace
}  // namespace oriel
