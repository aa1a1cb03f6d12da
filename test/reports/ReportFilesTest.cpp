/*
 * Checks the writers that format a received block and append it to the report files in the data
 * folders, a CSV and a TXT per report. Each test uses an in-memory file system holding the
 * documents folder and the data folders. It passes that file system, with a virtual clock and a
 * debug sink, through a ReportContext, then inspects the files and the result's saved flag,
 * numeric code and reason. The cases cover repeated appends, one file blocked by a folder, a disk
 * where every write fails, and refused blocks that must write nothing.
 */
#include "reports/ReportFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "ReportFixtures.h"
#include "fakes/FakePlatform.h"
#include "program/DataFiles.h"
#include "reports/EcuConfigurationBuilder.h"
#include "reports/ErrorLogReport.h"
#include "reports/InstallationLogBuilder.h"
#include "reports/InstallationLogReport.h"

namespace oriel {
namespace {

using testdata::putLittleEndian;
using testdata::truckInstallation;

class ReportFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.putFolder("/home/fitter/Documents");
        // The data folders exist before any test, so a writer only has to add files.
        CreateDataFolders(paths, files);
    }

    // The contents of the file at the data path for index, or nothing when no file is there.
    std::optional<std::string> fileOf(int index) const { return files.file(paths.GetDataPath(index)); }

    static std::vector<std::uint8_t> configurationPayload() {
        // Encodes the .record member of the builder's result, then copies the bytes into a vector.
        const auto bytes = encodeEcuConfigurationRecord(buildEcuConfigurationRecord(truckInstallation()).record);
        return {bytes.begin(), bytes.end()};
    }

    fakes::MemoryFileSystem files;
    fakes::VirtualClock clock;
    fakes::FakeDebugOutput debug;
    const DataPaths paths{"/home/fitter/Documents", "/opt/oriel"};
    // Declared after the members it is built from, because members are constructed in declaration
    // order.
    const ReportContext context{paths, files, clock, debug};
};

TEST_F(ReportFilesTest, EachFetchAppendsOneBlockToEachFile) {
    const auto log = encodeInstallationLogRecord(buildInstallationLogRecord(truckInstallation()));
    const FormattedReport expected = formatInstallationLogReport(log, clock);
    // Both fetches format with the same clock, so the second block is identical. Each file then
    // holds two copies one after the other, and code 1 marks each save.
    for (int fetch = 0; fetch < 2; ++fetch) {
        const ReportResult result = writeInstallationLogFiles(log, context);
        EXPECT_TRUE(result.saved()) << result.reason;
        EXPECT_EQ(result.code(), 1);
    }
    EXPECT_EQ(fileOf(PATH_INSTALLATION_LOG_CSV), expected.blocks.csv + expected.blocks.csv);
    EXPECT_EQ(fileOf(PATH_INSTALLATION_LOG_TXT), expected.blocks.txt + expected.blocks.txt);
    // The writer creates only these two files.
    EXPECT_EQ(files.filePaths(), (std::vector<std::string>{
                                     "/home/fitter/Documents/Oriel Vantage/ECU Installation Logs/Installation.csv",
                                     "/home/fitter/Documents/Oriel Vantage/ECU Installation Logs/Installation.txt",
                                 }));
}

TEST_F(ReportFilesTest, AFileThatCannotBeWrittenLeavesTheOtherWritten) {
    const std::vector<std::uint8_t> errorLog(80, 0);
    const FormattedReport expected = formatErrorLogReport(errorLog, clock);
    struct Case {
        const char* name;
        int blocked;
        int written;
        const std::string* writtenText;
    };
    const Case cases[] = {
        {"the CSV cannot be written", PATH_ERROR_LOG_CSV, PATH_ERROR_LOG_TXT, &expected.blocks.txt},
        {"the TXT cannot be written", PATH_ERROR_LOG_TXT, PATH_ERROR_LOG_CSV, &expected.blocks.csv},
    };
    for (const Case& c : cases) {
        // A fresh file system for each case, so a file written in one case never shows up in the
        // next.
        fakes::MemoryFileSystem documents;
        documents.putFolder("/home/fitter/Documents");
        CreateDataFolders(paths, documents);
        // A folder at the file's path makes that one write fail.
        documents.putFolder(paths.GetDataPath(c.blocked));  // a folder where the file should be
        const ReportResult result = writeErrorLogFiles(errorLog, {paths, documents, clock, debug});
        EXPECT_EQ(result.failure, ReportFailure::FileNotWritten) << c.name;
        // One failed file fails the whole result with code 0, and the reason names the failed
        // path. The other file still holds its full block.
        EXPECT_EQ(result.code(), 0) << c.name;
        EXPECT_NE(result.reason.find(paths.GetDataPath(c.blocked)), std::string::npos) << result.reason;
        EXPECT_EQ(documents.file(paths.GetDataPath(c.written)), *c.writtenText) << c.name;
        EXPECT_FALSE(documents.file(paths.GetDataPath(c.blocked))) << c.name;
    }
}

TEST_F(ReportFilesTest, AFullDiskLeavesBothFilesAsTheyWere) {
    ASSERT_TRUE(writeEcuConfigurationFiles(configurationPayload(), truckInstallation(), context).saved());
    // Contents after the first save, to compare against once writing fails.
    const auto csvBefore = fileOf(PATH_ECU_CONFIG_CSV), txtBefore = fileOf(PATH_ECU_CONFIG_TXT);
    // From here on every write fails, as on a full disk.
    files.failWrites(true);
    const ReportResult result = writeEcuConfigurationFiles(configurationPayload(), truckInstallation(), context);
    EXPECT_EQ(result.code(), 0);
    const std::string csvFull = "EcuConfigFile.csv: No space left on device", txtFull = "EcuConfigFile.txt: No space left on device";
    // The reason lists the CSV failure, then "; ", then the TXT failure.
    EXPECT_LT(result.reason.find(csvFull), result.reason.find("; ")) << result.reason;
    EXPECT_LT(result.reason.find("; "), result.reason.find(txtFull)) << result.reason;
    EXPECT_NE(result.reason.find(txtFull), std::string::npos) << result.reason;
    // Neither file gets part of a second block; both keep the first save's text.
    EXPECT_EQ(fileOf(PATH_ECU_CONFIG_CSV), csvBefore);
    EXPECT_EQ(fileOf(PATH_ECU_CONFIG_TXT), txtBefore);
}

TEST_F(ReportFilesTest, ARefusedBlockTouchesNoFileAndIsNeverCountedAsSaved) {
    std::vector<std::uint8_t> notANumber = configurationPayload();
    // A NaN in the configuration's first float is enough to have the block refused.
    putLittleEndian(notANumber, 0, std::numeric_limits<float>::quiet_NaN());
    std::vector<std::uint8_t> elmSix = [] {
        const auto bytes = encodeInstallationLogRecord(buildInstallationLogRecord(truckInstallation()));
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }();
    putLittleEndian(elmSix, 136, std::int32_t{6});

    const ReportResult results[] = {
        writeEcuConfigurationFiles(notANumber, truckInstallation(), context),
        writeEcuConfigurationFiles(std::vector<std::uint8_t>(519, 0), truckInstallation(), context),
        writeInstallationLogFiles(elmSix, context),
        writeInstallationLogFiles({}, context),
        writeErrorLogFiles(std::vector<std::uint8_t>(4001 * 40, 0), context),
    };
    // Codes in the order of results: the NaN and the 519-byte configuration give -2, ELM status 6
    // gives -1, the empty log gives -2 and 4001 error log entries give -3.
    const std::int32_t codes[] = {-2, -2, -1, -2, -3};
    for (std::size_t i = 0; i < std::size(results); ++i) {
        EXPECT_FALSE(results[i].saved()) << i;
        EXPECT_EQ(results[i].code(), codes[i]) << i;
        EXPECT_FALSE(results[i].reason.empty()) << i;
    }
    // None of the refused blocks creates a file.
    EXPECT_TRUE(files.filePaths().empty());
    const std::vector<std::string> trace = debug.lines();
    // The error log writer traces its entry count to the debug output even though it refuses the
    // block.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "\n4001\n"), trace.end()) << "the error log's entry count";
}

}  // namespace
}  // namespace oriel
