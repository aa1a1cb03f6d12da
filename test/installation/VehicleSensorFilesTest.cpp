/*
 * Tests vehicle (.nvc) and sensor (.nsc) file writing and reading through InstallationFiles on the
 * in-memory file system, and calls parseVehicleText, parseSensorText and findKey directly. Written
 * files are compared byte for byte with the expected CRLF layout. Read tests check which record
 * fields change and which keep their earlier values, the size and emptiness limits with their
 * warning boxes, and extension completion. They also check that a failed rename leaves the old
 * file in place. Keys are searched in sequence, each after the previous match, so reordered or
 * missing lines change what is read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "InstallationFilesFixture.h"
#include "installation/FileWarnings.h"
#include "installation/FindKey.h"
#include "installation/SensorFileFormat.h"
#include "installation/VehicleFileFormat.h"

namespace oriel {
namespace {

// The header ends with a blank line, written as two CRLF pairs straight after the file name.
const std::string kHeaderEnd = "\r\n\r\n";

// The keys are read in order: every vehicle text needs the lines before the axle count.
const std::string kDimensions = "# Vehicle length: 12.00\r\n# Vehicle width : 2.50\r\n# Tyre Diameter : 1.00\r\n";
// Side 0 reads as FITTING_LEFT; the written twelve-metre file uses 1 for FITTING_RIGHT.
const std::string kLeftSide = "# Fitting Side  : 0\r\n\r\n";

/// A vehicle file as the writer lays it out, from the length line on.
std::string vehicleBody(const std::string& axles, const std::string& sideLine = kLeftSide) {
    // Every layout puts the dimensions and side before the axle count, and the reader needs the
    // count before it reads any axle.
    return kDimensions + sideLine + "# No of axles   : 2\r\n\r\n" + axles;
}

// Both axles are laid out as the writer emits them: a tab before each field line and distances to
// two decimals.
const std::string kTwoAxles =
    "# Axle 1\r\n\tDistance: 1.50\r\n\tType    : Steering\r\n"
    "# Axle 2\r\n\tDistance: 7.50\r\n\tType    : Fixed\r\n";

class VehicleSensorFilesTest : public InstallationFilesFixture {
protected:
    /// Stores `content` as a vehicle file and reads it into a record whose side is 1.
    InstallationRecord readVehicle(const std::string& content) {
        files.putFile(inFolder("truck.nvc"), content);
        // Passing false as quiet means any warning box would be recorded; a successful load
        // returns true.
        EXPECT_TRUE(io.readVehicleFile(inFolder("truck.nvc"), false));
        return snapshot();
    }
};

TEST_F(VehicleSensorFilesTest, TwelveMetreVehicleIsWrittenLineForLine) {
    record.update([](InstallationRecord& r) {
        r.vehicleLength = 12;
        r.cabWidth = 2.5;
        r.tyreDiameter = 1;
        r.fittingSide = FITTING_RIGHT;
        r.axleCount = 2;
        r.axleDistance[0] = 1.5;
        r.axleDistance[1] = 7.5;
        r.axleType[0] = AXLE_STEERING;
        r.axleType[1] = AXLE_FIXED;
    });
    const std::string path = inFolder("truck.nvc");
    ASSERT_TRUE(io.writeVehicleFile(path));

    EXPECT_EQ(files.file(path),
              "# Navrel Oriel Configuration Software\r\n\r\n# Vehicle Data\r\n\r\n# Filename: " + path +
                  kHeaderEnd + vehicleBody(kTwoAxles, "# Fitting Side  : 1\r\n\r\n"));
}

TEST_F(VehicleSensorFilesTest, VehicleFileReadsBackWhatWasWritten) {
    // A filename line naming another file does not stop the load.
    const InstallationRecord loaded = readVehicle("# Filename: x.nvc\r\n\r\n" + vehicleBody(kTwoAxles));
    EXPECT_EQ(loaded.vehicleLength, 12.0);
    EXPECT_EQ(loaded.cabWidth, 2.5);
    EXPECT_EQ(loaded.tyreDiameter, 1.0);
    EXPECT_EQ(loaded.fittingSide, FITTING_LEFT);
    EXPECT_EQ(loaded.axleCount, 2);
    EXPECT_EQ(loaded.axleDistance[1], 7.5);
    EXPECT_EQ(loaded.axleType[0], AXLE_STEERING);
    EXPECT_EQ(loaded.axleType[1], AXLE_FIXED);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(VehicleSensorFilesTest, MissingFittingSideKeepsTheSideAndStillLoadsTheAxles) {
    record.update([](InstallationRecord& r) { r.fittingSide = FITTING_LEFT; });
    // With no side line, the FITTING_LEFT set beforehand is kept and the axles after it still
    // load.
    const InstallationRecord loaded = readVehicle(vehicleBody(kTwoAxles, ""));
    EXPECT_EQ(loaded.fittingSide, FITTING_LEFT);
    EXPECT_EQ(loaded.axleCount, 2);
    EXPECT_EQ(loaded.axleDistance[1], 7.5);
    EXPECT_EQ(loaded.axleType[1], AXLE_FIXED);
}

TEST_F(VehicleSensorFilesTest, AxlesBeforeTheirCountAreNotLoaded) {
    // The axle blocks come before their count, so once the count is found no axle fields follow
    // it; the count is still taken and the axle fields keep their default values.
    const InstallationRecord loaded =
        readVehicle(kDimensions + kLeftSide + kTwoAxles + "# No of axles   : 2\r\n\r\n");
    EXPECT_EQ(loaded.vehicleLength, 12.0);
    EXPECT_EQ(loaded.axleCount, 2);
    EXPECT_EQ(loaded.axleDistance[0], 0.0);
    EXPECT_EQ(loaded.axleDistance[1], 0.0);
    EXPECT_EQ(loaded.axleType[0], AXLE_STEERING);  // as cleared
    EXPECT_EQ(loaded.axleType[1], AXLE_NOT_SET);
}

TEST_F(VehicleSensorFilesTest, AMissingTypeLineLosesEveryFieldAfterIt) {
    // Axle 1 has no type line, so its type search runs on to axle 2's "Fixed". Nothing is left
    // after that for axle 2's distance, which stays 0.
    const InstallationRecord loaded = readVehicle(vehicleBody(
        "# Axle 1\r\n\tDistance: 1.50\r\n"
        "# Axle 2\r\n\tDistance: 7.50\r\n\tType    : Fixed\r\n"));
    EXPECT_EQ(loaded.axleDistance[0], 1.5);
    EXPECT_EQ(loaded.axleType[0], AXLE_FIXED);  // axle 2's type line was taken for axle 1's
    EXPECT_EQ(loaded.axleDistance[1], 0.0);
}

TEST_F(VehicleSensorFilesTest, AxleTypeSkipsExactlyOneCharacter) {
    struct Case {
        const char* typeLine;
        std::int32_t expected;
    };
    // After "Type    :" the reader skips exactly one character and then matches the word. A
    // missing blank, an empty value or a word cut off by the end of the text all give
    // AXLE_NOT_SET.
    const Case cases[] = {
        {"\tType    : Steering\r\n", AXLE_STEERING},
        {"\tType    :Steering\r\n", AXLE_NOT_SET},  // no blank: the 'S' is skipped
        {"\tType    : Fixed\r\n", AXLE_FIXED},
        {"\tType    : \r\n", AXLE_NOT_SET},
        {"\tType    : Steer", AXLE_NOT_SET},  // the file ends inside the word
        {"\tType    :", AXLE_NOT_SET},
    };
    for (const Case& c : cases) {
        InstallationRecord parsed;
        // Each case parses a fresh record with one axle, so the type line is the only thing that
        // differs between cases.
        parseVehicleText(kDimensions + "# No of axles   : 1\r\n\tDistance: 2.00\r\n" + c.typeLine, parsed);
        EXPECT_EQ(parsed.axleType[0], c.expected) << c.typeLine;
    }
}

TEST_F(VehicleSensorFilesTest, CountsBeyondTheArraysOrBelowZeroAreLimited) {
    std::string manyAxles;
    for (int axle = 1; axle <= 9; ++axle) {
        manyAxles += "# Axle " + std::to_string(axle) + "\r\n\tDistance: " + std::to_string(axle) +
                     ".00\r\n\tType    : Fixed\r\n";
    }
    InstallationRecord nine;
    parseVehicleText(kDimensions + "# No of axles   : 9\r\n" + manyAxles, nine);
    // Nine axles are capped at kMaxAxles, and the seventh slot holds 7.00, the seventh axle's
    // distance.
    EXPECT_EQ(nine.axleCount, kMaxAxles);
    EXPECT_EQ(nine.axleDistance[6], 7.0);

    std::string manySensors = "# No of sensors   : 40\r\n";
    for (int sensor = 1; sensor <= 40; ++sensor) manySensors += "\tDistance: 1.00\r\n\tHeight  : 0.80\r\n";
    InstallationRecord forty;
    parseSensorText(manySensors, forty);
    // Forty sensors are capped at kMaxSensors, and the height at index 15 is still read.
    EXPECT_EQ(forty.sensorCount, kMaxSensors);
    EXPECT_EQ(forty.sensorHeight[15], 0.8);

    InstallationRecord negative;
    negative.sensorDistance[0] = 3;
    // A negative count becomes 0, so the 1.00 after it is not read and the earlier distance of 3
    // stays.
    parseSensorText("# No of sensors   : -2\r\n\tDistance: 1.00\r\n", negative);
    parseVehicleText(kDimensions + "# No of axles   : -1\r\n\tDistance: 1.00\r\n", negative);
    EXPECT_EQ(negative.sensorCount, 0);
    EXPECT_EQ(negative.sensorDistance[0], 3.0);
    EXPECT_EQ(negative.axleCount, 0);
    EXPECT_EQ(negative.axleDistance[0], 0.0);
}

TEST_F(VehicleSensorFilesTest, SensorLayoutRoundTripsToTwoDecimals) {
    record.update([](InstallationRecord& r) {
        r.sensorCount = 3;
        // The writer rounds to two decimals, so 0.456 becomes 0.46, 1.234 becomes 1.23 and 11.999
        // becomes 12.00, and reading the file back gives those rounded values.
        r.sensorDistance = {0.456, 3.5, 11.999};
        r.sensorHeight = {0.6, 1.234, 1.4};
    });
    const std::string path = inFolder("layout.nsc");
    ASSERT_TRUE(io.writeSensorFile(path));
    EXPECT_EQ(files.file(path),
              "# Navrel Oriel Configuration Software\r\n\r\n# Sensor Data\r\n\r\n# Filename: " + path +
                  kHeaderEnd + "# No of sensors   : 3\r\n\r\n"
                  "# Sensor 1\r\n\tDistance: 0.46\r\n\tHeight  : 0.60\r\n"
                  "# Sensor 2\r\n\tDistance: 3.50\r\n\tHeight  : 1.23\r\n"
                  "# Sensor 3\r\n\tDistance: 12.00\r\n\tHeight  : 1.40\r\n");

    // Clearing first proves that the values checked below come from the file, not from the record
    // left by the update.
    record.update([](InstallationRecord& r) { r.clearSensorData(); });
    ASSERT_TRUE(io.readSensorFile(path, false));
    const InstallationRecord loaded = snapshot();
    EXPECT_EQ(loaded.sensorCount, 3);
    EXPECT_DOUBLE_EQ(loaded.sensorDistance[0], 0.46);
    EXPECT_DOUBLE_EQ(loaded.sensorHeight[1], 1.23);
    EXPECT_DOUBLE_EQ(loaded.sensorDistance[2], 12.0);
}

TEST_F(VehicleSensorFilesTest, SensorReaderKeepsWhatTheFileDoesNotSupply) {
    record.update([](InstallationRecord& r) {
        r.sensorCount = 2;
        r.sensorHeight[1] = 0.9;
    });
    // The file supplies only sensor 1's fields, so sensor 2's height of 0.9 is kept.
    files.putFile(inFolder("partial.nsc"), "# No of sensors   : 2\r\n\tDistance: 1.00\r\n\tHeight  : 0.70\r\n");
    ASSERT_TRUE(io.readSensorFile(inFolder("partial.nsc"), false));
    EXPECT_EQ(snapshot().sensorHeight[0], 0.7);
    EXPECT_EQ(snapshot().sensorHeight[1], 0.9);
}

TEST_F(VehicleSensorFilesTest, SizeLimitsAndUnreadableFiles) {
    struct Case {
        const char* name;
        std::size_t size;  ///< bytes stored; SIZE_MAX for no file at all
        bool quiet;
        bool loads;
        const char* box;  ///< "" for none
    };
    constexpr std::size_t kMissing = SIZE_MAX;
    // The limits are 3072 bytes for vehicle files and 2000 for sensor files, inclusive. Quiet
    // suppresses the size and empty warnings but not the open failure, which still shows its box.
    const Case cases[] = {
        {"edge.nvc", 3072, false, true, ""},
        {"over.nvc", 3073, false, false, "The input file is too large."},
        {"over.nvc", 3073, true, false, ""},
        {"edge.nsc", 2000, false, true, ""},
        {"over.nsc", 2001, false, false, "The input file is too large."},
        {"empty.nsc", 0, false, false, "The input file is empty."},
        {"empty.nvc", 0, true, false, ""},
        {"missing.nvc", kMissing, true, false, "Could not open file."},
    };
    for (const Case& c : cases) {
        fakes::FakeDialogs caseDialogs;
        // A new dialogs fake for each case keeps one case's boxes out of the next; the record and
        // file system are shared across all cases.
        InstallationFiles caseIo{record, caseDialogs, files, clock, debug};
        const std::string path = inFolder(c.name);
        // The files hold only spaces, so size alone decides the result, and a blank file within
        // the limit still counts as loaded.
        if (c.size != kMissing) files.putFile(path, std::string(c.size, ' '));
        const bool vehicle = std::string(c.name).ends_with(".nvc");
        const bool loaded = vehicle ? caseIo.readVehicleFile(path, c.quiet) : caseIo.readSensorFile(path, c.quiet);

        EXPECT_EQ(loaded, c.loads) << c.name << " quiet " << c.quiet;
        const auto boxes = caseDialogs.boxes();
        ASSERT_EQ(boxes.size(), std::string(c.box).empty() ? 0u : 1u) << c.name << " quiet " << c.quiet;
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].caption, "File Warning");
            EXPECT_EQ(boxes[0].text, c.box);
            EXPECT_EQ(boxes[0].icon, MessageIcon::Warning);
            EXPECT_EQ(boxes[0].buttons, MessageButtons::Ok);
        }
    }
}

TEST_F(VehicleSensorFilesTest, AFileNameWithoutADotGetsTheExtension) {
    files.putFolder("/home/j.smith/trucks");
    files.putFile("/home/j.smith/trucks/artic.nvc", vehicleBody(kTwoAxles));
    files.putFile("/home/j.smith/trucks/artic.nsc", "# No of sensors   : 5\r\n");
    // A path whose last component has no dot gets .nvc or .nsc added before opening; the dot in
    // the folder name "j.smith" does not count.
    EXPECT_TRUE(io.readVehicleFile("/home/j.smith/trucks/artic", false));
    EXPECT_TRUE(io.readSensorFile("/home/j.smith/trucks/artic", false));
    EXPECT_EQ(snapshot().axleCount, 2);
    EXPECT_EQ(snapshot().sensorCount, 5);
}

TEST_F(VehicleSensorFilesTest, FailedWriteKeepsThePreviousVehicleFile) {
    const std::string path = inFolder("lastVehicleConfig.nvc");
    files.putFile(path, "previous");
    // The write returns false and the old content survives, so the new text only replaces the file
    // through a rename.
    files.failRenames(true);
    EXPECT_FALSE(io.writeVehicleFile(path));
    EXPECT_EQ(files.file(path), "previous");
}

TEST_F(VehicleSensorFilesTest, ErrorLoadingDataNamesTheDataThatWasNotLoaded) {
    // true names the vehicle data and false the sensor data.
    showDataNotLoaded(dialogs, true);
    showDataNotLoaded(dialogs, false);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Error Loading Data: The vehicle data has not been loaded.",
                                                    "Error Loading Data: The sensor data has not been loaded."}));
    EXPECT_EQ(dialogs.boxes()[0].icon, MessageIcon::Warning);
}

TEST(FindKeyTest, ConsumesUpToTheKeyOrEmptiesTheContent) {
    // On a hit, findKey drops everything up to and including the key; on a miss it empties the
    // view, so every later search fails too.
    std::string_view content = "# Vehicle width : 2.50\r\n# Tyre";
    EXPECT_TRUE(findKey(content, "Vehicle width :"));
    EXPECT_EQ(content, " 2.50\r\n# Tyre");
    EXPECT_FALSE(findKey(content, "Vehicle width :"));
    EXPECT_TRUE(content.empty());
    EXPECT_FALSE(findKey(content, "Tyre"));  // nothing is found after a miss
}

}  // namespace
}  // namespace oriel
