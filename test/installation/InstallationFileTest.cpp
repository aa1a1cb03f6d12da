/*
 * Tests saving and loading the installation file through InstallationFiles on fake files and a
 * fake clock. A file is a body of fields followed by eight hex digits, which sealed() shows to be
 * crc32Mpeg2 of the body. A refused read returns "failed" and shows a warning box.
 * putWrittenFile() writes with installationFileText directly, so loads can be fed contents that a
 * save would refuse. The tests cover exact layout, corruption, size limits, interrupted saves,
 * level signs and name checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "InstallationFilesFixture.h"
#include "installation/Crc32.h"
#include "installation/InstallationFileFormat.h"
#include "installation/NumberText.h"

namespace oriel {
namespace {

// The content saved for an untouched record at the fake clock's time. Its last eight characters
// are the check value of everything before them.
const std::string kFreshContent =
    "01dc6b3d50614000"  // the fake clock's FILETIME
    "00000000"          // not bound to an ECU
    "000000000"
    "X0.00Y0.00Z0.00"
    "Q0.00Q0.00Q0.00Q0.00Q0.00Q0.00Q0.00Q0.00Q0.00Q0.00Q0.00Q0.00Q0.00Q0.00Q0.00Q0.00"
    "Q"
    "no file#no file#"
    "90c1e42b";

class InstallationFileTest : public InstallationFilesFixture {
protected:
    void SetUp() override {
        InstallationFilesFixture::SetUp();
        // Saves and loads without a path argument use the record's installationFilePath, so it
        // must point at path before each test.
        record.update([&](InstallationRecord& r) { r.installationFilePath = path; });
    }

    /// Stores a file written by the writer for a record changed by `change`.
    template <typename Change>
    void putWrittenFile(Change change) {
        InstallationRecord written;
        change(written);
        // Goes straight to the fake files rather than through the saver, so names that the saver
        // refuses still reach the loader.
        files.putFile(path, installationFileText(written, clock.systemTimeAsFileTime()));
    }

    void expectRefusedAsCorrupt(const std::string& what) {
        EXPECT_EQ(io.readInstallationFile(path), "failed") << what;
        const auto boxes = dialogs.boxes();
        ASSERT_FALSE(boxes.empty()) << what;
        EXPECT_EQ(boxes.back().caption, "Installation File Error") << what;
        EXPECT_EQ(boxes.back().text, "The installation file is corrupt.") << what;
        EXPECT_EQ(boxes.back().icon, MessageIcon::Warning);
    }

    /// The body with its right check value appended.
    static std::string sealed(std::string body) {
        // Appending a matching check value means an edited body is judged by its fields alone, not
        // refused for a wrong check value.
        appendHex8(body, crc32Mpeg2(body));
        return body;
    }

    const std::string path = inFolder("job 4711.nif");
};

TEST_F(InstallationFileTest, FreshInstallationIsWrittenByteForByte) {
    EXPECT_EQ(installationSaveText(io.saveInstallationFile()), "Installation file saved succesfully.");
    EXPECT_EQ(files.file(path), kFreshContent);
    EXPECT_EQ(io.readInstallationFile(path), kFreshContent);
    EXPECT_EQ(files.filePaths(), std::vector<std::string>{path}) << "a temporary file was left";
}

TEST_F(InstallationFileTest, AnyChangedCharacterIsCorruptButAnUpperCaseCheckValueIsNot) {
    // The condition i + 8 < size stops before the check value, so each body character is flipped
    // in turn. XOR 0x01 changes its lowest bit, for example turning '0' into '1', and the stored
    // check value then no longer matches.
    for (std::size_t i = 0; i + 8 < kFreshContent.size(); ++i) {
        std::string changed = kFreshContent;
        changed[i] = static_cast<char>(changed[i] ^ 0x01);
        files.putFile(path, changed);
        expectRefusedAsCorrupt("character " + std::to_string(i));
    }

    std::string upper = kFreshContent;
    // Upper-case hex digits are accepted, and the content is returned unchanged.
    upper.replace(upper.size() - 8, 8, "90C1E42B");
    files.putFile(path, upper);
    EXPECT_EQ(io.readInstallationFile(path), upper);
}

TEST_F(InstallationFileTest, CheckValuesThatAreNotHexadecimalAreCorrupt) {
    const std::string body = kFreshContent.substr(0, kFreshContent.size() - 8);
    // Each ending has eight characters but not eight hex digits: a letter past f, a leading space
    // and a sign must each be refused rather than read as a number.
    for (const std::string ending : {"zzzzzzzz", "90c1e42g", " 90c1e42", "-6f3e1bd", "+90c1e42"}) {
        files.putFile(path, body + ending);
        expectRefusedAsCorrupt(ending);
    }
    files.putFile(path, "90c1e4");  // shorter than a check value
    expectRefusedAsCorrupt("short file");
}

TEST_F(InstallationFileTest, AWholeInstallationSurvivesSaveAndLoad) {
    // Top bits set in both halves check that the time and the serial number survive as unsigned
    // 32-bit values.
    clock.setFileTime(0x01DC6A2BF0000001ULL);  // the low half has its top bit set
    record.update([](InstallationRecord& r) {
        r.ecuSerialNumber = 0x80000001u;
        r.programMode = 1;
        r.vehicleDataStatus = TEST_SUCCESS;
        r.sensorDataStatus = TEST_IN_PROGRESS;
        r.storedTestStatus = {4, 4, 4, 5, 0, 0};  // saved before the bound ECU was connected
        r.levelAccelX = 0.25f;
        r.levelAccelY = -1.5f;
        r.levelAccelZ = 9.75f;
        r.clearanceResult.fill(253.0f);
        r.clearanceResult[0] = 1.25f;
        r.vehicleFilePath = "Artic 3 axle";
        r.sensorFilePath = "Artic QX sensors";
        r.fittingSide = FITTING_LEFT;
    });
    ASSERT_EQ(installationSaveText(io.saveInstallationFile()), "Installation file saved succesfully.");

    SharedInstallationRecord reopened;
    reopened.update([&](InstallationRecord& r) { r.installationFilePath = path; });
    InstallationFiles reopenedIo{reopened, dialogs, files, clock, debug};
    ASSERT_TRUE(reopenedIo.loadInstallationFile());

    const InstallationRecord loaded = reopened.snapshot();
    EXPECT_EQ(loaded.installTimeHigh, 0x01DC6A2Bu);
    EXPECT_EQ(loaded.installTimeLow, 0xF0000001u);
    EXPECT_EQ(loaded.ecuSerialNumber, 0x80000001u);
    EXPECT_EQ(loaded.programMode, 1);
    EXPECT_EQ(loaded.vehicleDataStatus, TEST_SUCCESS);
    EXPECT_EQ(loaded.sensorDataStatus, TEST_IN_PROGRESS);
    EXPECT_EQ(loaded.storedTestStatus, (std::array<std::int32_t, kTestCount>{4, 4, 4, 5, 0, 0}));
    // Live test statuses are not taken from the file: they load as all zero, while the stored ones
    // come back.
    EXPECT_EQ(loaded.testStatus, (std::array<std::int32_t, kTestCount>{}));
    EXPECT_EQ(loaded.levelAccelX, 0.25f);
    EXPECT_EQ(loaded.levelAccelY, -1.5f);
    EXPECT_EQ(loaded.levelAccelZ, 9.75f);
    // Z at 9.75 lies above 8, so the load sets its sign to -1, as the next test details.
    EXPECT_EQ(loaded.levelAxisSignZ, -1);
    EXPECT_EQ(loaded.clearanceResult[0], 1.25f);
    EXPECT_EQ(loaded.clearanceResult[15], 253.0f);
    EXPECT_EQ(loaded.vehicleFilePath, "Artic 3 axle");
    EXPECT_EQ(loaded.sensorFilePath, "Artic QX sensors");
    EXPECT_EQ(loaded.fittingSide, FITTING_RIGHT);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(InstallationFileTest, LevelSignsFollowTheLoadedAccelerations) {
    struct Case {
        float x, y, z;
        std::int32_t signX, signY, signZ;
    };
    // Above 8 a sign becomes -1 and below -8 it becomes 1. Exactly ±8, or 0, leaves the old sign.
    const Case cases[] = {
        {9.5f, 0, 0, -1, 7, 7},    // 7: a sign the load leaves alone
        {-9.5f, 0, 0, 1, 7, 7},
        {8.0f, -8.0f, 0, 7, 7, 7},  // the edges themselves change nothing
        {0, 8.01f, -8.01f, 7, -1, 1},
    };
    for (const Case& c : cases) {
        putWrittenFile([&](InstallationRecord& r) {
            r.levelAccelX = c.x;
            r.levelAccelY = c.y;
            r.levelAccelZ = c.z;
        });
        // Every sign is set to 7 before the load, so a sign the load does not touch stays visibly
        // 7.
        record.update([](InstallationRecord& r) { r.levelAxisSignX = r.levelAxisSignY = r.levelAxisSignZ = 7; });
        ASSERT_TRUE(io.loadInstallationFile());
        const InstallationRecord loaded = snapshot();
        EXPECT_EQ(loaded.levelAxisSignX, c.signX) << c.x;
        EXPECT_EQ(loaded.levelAxisSignY, c.signY) << c.y;
        EXPECT_EQ(loaded.levelAxisSignZ, c.signZ) << c.z;
    }
}

TEST_F(InstallationFileTest, AHashInAVehicleFileNameEndsTheName) {
    record.update([](InstallationRecord& r) {
        r.vehicleFilePath = "bus#2";
        r.sensorFilePath = "bus sensors";
    });
    ASSERT_EQ(installationSaveText(io.saveInstallationFile()), "Installation file saved succesfully.");
    ASSERT_TRUE(io.loadInstallationFile());
    // The saved names read bus#2#bus sensors#. The load takes the part before the first # as the
    // vehicle name and the next part, 2, as the sensor name.
    EXPECT_EQ(snapshot().vehicleFilePath, "bus");
    EXPECT_EQ(snapshot().sensorFilePath, "2");
}

TEST_F(InstallationFileTest, MoreThan300BytesIsRefusedAndNeverReplacesAGoodFile) {
    // One byte over 300 is refused with a size warning rather than a corruption box.
    files.putFile(path, std::string(301, '0'));
    EXPECT_EQ(io.readInstallationFile(path), "failed");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"File Warning: The input file is too large."});

    ASSERT_EQ(installationSaveText(io.saveInstallationFile()), "Installation file saved succesfully.");
    record.update([](InstallationRecord& r) {
        r.vehicleFilePath = std::string(100, 'v');
        r.sensorFilePath = std::string(100, 's');
    });
    // The fresh content is 153 characters, 16 of them for the names. Two 100-character names make
    // that part 202, so the text would be 339 characters, which is over 300, and the save is
    // refused with the earlier file left in place.
    EXPECT_EQ(installationSaveText(io.saveInstallationFile()), "Installation file could not be saved.");
    EXPECT_EQ(files.file(path), kFreshContent);
}

TEST_F(InstallationFileTest, InterruptedSaveLeavesThePreviousFileLoadable) {
    struct Case {
        const char* what;
        bool failWrite, failRename;
    };
    for (const Case& c : {Case{"write", true, false}, Case{"rename", false, true}}) {
        record.update([](InstallationRecord& r) { r.storedTestStatus = {4, 0, 0, 0, 0, 0}; });
        // Clear the failures left by the previous case, so that this first save succeeds.
        files.failWrites(false);
        files.failRenames(false);
        ASSERT_EQ(installationSaveText(io.saveInstallationFile()), "Installation file saved succesfully.");
        const auto previous = files.file(path);

        record.update([](InstallationRecord& r) { r.storedTestStatus = {4, 4, 0, 0, 0, 0}; });
        files.failWrites(c.failWrite);
        files.failRenames(c.failRename);
        const FileResult saved = io.saveInstallationFile();
        EXPECT_EQ(installationSaveText(saved), "Installation file could not be saved.") << c.what;
        // The system's reason goes to the support trace; the fitter reads the tool's words.
        EXPECT_NE(saved.reason().find(c.what), std::string::npos) << saved.reason();
        EXPECT_EQ(debug.lines().back(), "[trace] failure: " + saved.reason()) << c.what;
        // After a failed write or rename the file still holds the first save, and no temporary
        // file remains.
        EXPECT_EQ(files.file(path), previous) << c.what;
        EXPECT_EQ(files.filePaths(), std::vector<std::string>{path}) << c.what;

        ASSERT_TRUE(io.loadInstallationFile()) << c.what;
        // The loaded entry 1 is the first save's value, not the 4 carried by the failed save.
        EXPECT_EQ(snapshot().storedTestStatus[1], TEST_NOT_DONE) << c.what;
    }
}

TEST_F(InstallationFileTest, NamesThatCouldLeaveTheFolderMakeTheFileCorrupt) {
    // Folder steps, separators, an empty name, a line break and a control character must all be
    // refused on load.
    const std::string crafted[] = {"../../.bashrc", "sub/truck", "..\\truck", "..", "", "line\nbreak", "del\x7f"};
    for (const std::string& name : crafted) {
        for (const bool vehicle : {true, false}) {
            putWrittenFile([&](InstallationRecord& r) {
                r.ecuSerialNumber = 42;
                r.storedTestStatus.fill(TEST_SUCCESS);
                (vehicle ? r.vehicleFilePath : r.sensorFilePath) = name;
            });
            // Live statuses are set to success, so that the failed load's clearing shows.
            record.update([](InstallationRecord& r) { r.testStatus.fill(TEST_SUCCESS); });

            EXPECT_FALSE(io.loadInstallationFile()) << name;
            const InstallationRecord after = snapshot();
            // A load refused as corrupt resets the serial number, both names and both status
            // arrays. The open failure in the next test, by contrast, keeps the serial number.
            EXPECT_EQ(after.ecuSerialNumber, 0u) << name;
            EXPECT_EQ(after.vehicleFilePath, "no file") << name;
            EXPECT_EQ(after.sensorFilePath, "no file") << name;
            EXPECT_EQ(after.testStatus[0], TEST_NOT_DONE) << name;
            EXPECT_EQ(after.storedTestStatus[0], TEST_NOT_DONE) << name;
            expectRefusedAsCorrupt(name);
        }
    }
    // Saving such a name is refused too, so that it never replaces a file that loads.
    record.update([](InstallationRecord& r) { r.vehicleFilePath = "../truck"; });
    EXPECT_EQ(installationSaveText(io.saveInstallationFile()), "Installation file could not be saved.");
}

TEST_F(InstallationFileTest, FailedLoadClearsOnlyTheTestStatuses) {
    record.update([](InstallationRecord& r) {
        r.ecuSerialNumber = 7;
        r.testStatus.fill(TEST_SUCCESS);
        r.storedTestStatus.fill(TEST_SKIPPED);
    });
    // With no file the open fails: only the live and stored statuses are zeroed, and the serial
    // number 7 stays.
    EXPECT_FALSE(io.loadInstallationFile());  // there is no file yet
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"File Warning: Could not open file."});
    const InstallationRecord after = snapshot();
    EXPECT_EQ(after.testStatus, (std::array<std::int32_t, kTestCount>{}));
    EXPECT_EQ(after.storedTestStatus, (std::array<std::int32_t, kTestCount>{}));
    EXPECT_EQ(after.ecuSerialNumber, 7u);

    files.putFile(path, "");
    EXPECT_FALSE(io.loadInstallationFile());
    EXPECT_EQ(boxTexts().back(), "File Warning: The input file is empty.");
}

TEST_F(InstallationFileTest, LevelFieldsWithoutTheirLettersAreSkipped) {
    record.update([](InstallationRecord& r) { r.levelAccelY = 5.5f; });
    const std::string body = kFreshContent.substr(0, kFreshContent.size() - 8);
    std::string withoutY = body;
    // Y0.00 is removed and the file resealed: the load keeps the earlier Y of 5.5 and still reads
    // Z after the gap.
    withoutY.replace(body.find("Y0.00"), 5, "");
    files.putFile(path, sealed(withoutY));
    ASSERT_TRUE(io.loadInstallationFile());
    EXPECT_EQ(snapshot().levelAccelY, 5.5f);
    EXPECT_EQ(snapshot().levelAccelZ, 0.0f);
}

TEST_F(InstallationFileTest, FilesWithoutTheirResultsOrNamesAreCorrupt) {
    const std::string body = kFreshContent.substr(0, kFreshContent.size() - 8);
    const std::string cuts[] = {
        body.substr(0, 20),                              // shorter than the fixed fields
        body.substr(0, body.find("no file")),            // the names are missing
        body.substr(0, body.size() - 1),                 // the sensor name has no "#"
        body.substr(0, 33) + "X1.00Y2.00Z3.00Q1.00Q#a#",  // only one clearance result
    };
    // The first 33 characters are the fields before X (16 + 8 + 9). Each cut is resealed, so it is
    // refused for its missing fields rather than for its check value.
    for (const std::string& cut : cuts) {
        files.putFile(path, sealed(cut));
        expectRefusedAsCorrupt(cut);
    }
}

}  // namespace
}  // namespace oriel
