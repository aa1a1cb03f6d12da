/*
 * Tests decoding of the ECU's comma-separated key:value lines. FindKeyValue cuts the record's raw
 * line at the key it finds, so each lookup starts where the last one ended. ParseUdsRecord reads
 * its keys in a fixed order over that shrinking line, so one key out of order hides every later
 * key. ParseIdentity reads the serial number, version and start count, and the number readers
 * parse leading text apart from the locale and clamp ints to 32 bits.
 */
#include "link/RecordDecoding.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "installation/NumberText.h"

namespace oriel {
namespace {

/// A live line in the ECU's key order; `pairs` replaces the default values it names.
std::string liveLine(const std::string& sensors1 = "254", bool withBigT = true) {
    // S2 to S16 carry ten times their number, so sensor[9] (S10) reads 100 and sensor[15] (S16)
    // reads 160.
    std::string line = "Timestamp:12.5,System:3,USR:2,Left:1,Right:0,Reverse:1,Speed: 13.25,Turn Rate:-4.5,S1:" +
                       sensors1;
    for (int s = 2; s <= 16; ++s) line += ",S" + std::to_string(s) + ":" + std::to_string(s * 10);
    line += ",Pulse This Iteration:5,Raw Gyro:-17,IMU gX:1,IMU gY:2,IMU gZ:3,IMU xlX:-980,IMU xlY:4,"
            "IMU xlZ:6,Status:9";
    // Without BigT the line ends at Status, which tests the missing-BigT case.
    if (withBigT) line += ",BigT:0.25,LittleT:0.125,Gyro Drift:-2";
    return line;
}

UdsDataRecord withLine(const std::string& line) {
    UdsDataRecord record;
    record.rawLine = line;
    return record;
}

TEST(FindKeyValueTest, TakesTheValueAfterTheKeyAndConsumesTheLine) {
    struct Case {
        const char* line;
        const char* key;
        const char* value;
        const char* rest;
    };
    // The value runs from the first colon after the key to the next comma or the end, and the line
    // keeps everything from just after the key. A missing key gives "Not found" and empties the
    // line.
    const Case cases[] = {
        {"A:1,B:2", "A", "1", ":1,B:2"},
        {"A: 7", "A", " 7", ": 7"},                  // blanks after the colon stay in the value
        {"A:1,B:2", "B", "2", ":2"},                 // drops characters up to the key
        {"A,B:2", "A", "2", ",B:2"},                 // a comma before the colon: to the end
        {"A1,B", "A", "1", "1,B"},                   // no colon: from the start
        {"SerialNo::1234,Version:1.05", "SerialNo:", "1234", ":1234,Version:1.05"},
        {"A:1", "Z", "Not found", ""},
        {"", "A", "Not found", ""},
    };
    for (const auto& c : cases) {
        // A fresh record per case, because each lookup consumes the raw line.
        UdsDataRecord record = withLine(c.line);
        EXPECT_EQ(FindKeyValue(record, c.key), c.value) << c.line << " / " << c.key;
        EXPECT_EQ(record.rawLine, c.rest) << c.line << " / " << c.key;
    }
}

TEST(ParseUdsRecordTest, DecodesEveryFieldOfALiveLine) {
    UdsDataRecord record = withLine(liveLine());
    ASSERT_TRUE(ParseUdsRecord(record));
    EXPECT_EQ(record.timestamp, 12.5);
    EXPECT_EQ(record.system, 3);
    EXPECT_EQ(record.usr, 2);
    EXPECT_EQ(record.left, 1);
    EXPECT_EQ(record.right, 0);
    EXPECT_EQ(record.reverse, 1);
    EXPECT_EQ(record.speed, 13.25);
    EXPECT_EQ(record.turnRate, -4.5);
    EXPECT_EQ(record.sensor[0], 254);
    EXPECT_EQ(record.sensor[9], 100);
    EXPECT_EQ(record.sensor[15], 160);
    EXPECT_EQ(record.pulseThisIteration, 5);
    EXPECT_EQ(record.rawGyro, -17);
    EXPECT_EQ(record.imuGz, 3);
    EXPECT_EQ(record.imuXlX, -980);
    EXPECT_EQ(record.imuXlZ, 6);
    EXPECT_EQ(record.status, 9);
    EXPECT_EQ(record.bigT, 0.25);
    EXPECT_EQ(record.littleT, 0.125);
    EXPECT_EQ(record.gyroDrift, -2);
}

TEST(ParseUdsRecordTest, ALineWithoutBigTIsAcceptedWithTheLastThreeFieldsZero) {
    UdsDataRecord record = withLine(liveLine());
    ASSERT_TRUE(ParseUdsRecord(record));
    // The first parse sets non-zero fields, so the zeros after reparsing a line without BigT show
    // they are reset and not merely left.
    record.rawLine = liveLine("254", false);
    ASSERT_TRUE(ParseUdsRecord(record));
    EXPECT_EQ(record.status, 9);
    EXPECT_EQ(record.bigT, 0.0);
    EXPECT_EQ(record.littleT, 0.0);
    EXPECT_EQ(record.gyroDrift, 0);
}

TEST(ParseUdsRecordTest, AKeyOutOfOrderEndsTheLookupForItAndEveryLaterKey) {
    // "Left" stands before "USR": looking for USR consumes the line past Left.
    UdsDataRecord record = withLine("Timestamp:1.5,System:4,Left:1,USR:2,Right:1,Reverse:1,BigT:3");
    // USR is found after Left, so the line is cut past Left. Left and every later key are then not
    // found and read as 0, which also triggers the missing-BigT case.
    ASSERT_TRUE(ParseUdsRecord(record));
    EXPECT_EQ(record.system, 4);
    EXPECT_EQ(record.usr, 2);
    EXPECT_EQ(record.left, 0);
    EXPECT_EQ(record.right, 0);
    EXPECT_EQ(record.status, 0);
    EXPECT_EQ(record.bigT, 0.0);  // the missing-BigT case applies
}

TEST(ParseUdsRecordTest, ALineWithoutTimestampLeavesEveryField) {
    UdsDataRecord record = withLine(liveLine());
    ASSERT_TRUE(ParseUdsRecord(record));
    // Without Timestamp the parse fails and every field keeps its value from the previous parse.
    record.rawLine = "System:7,Left:0";
    EXPECT_FALSE(ParseUdsRecord(record));
    EXPECT_EQ(record.system, 3);
    EXPECT_EQ(record.left, 1);
    EXPECT_EQ(record.timestamp, 12.5);
}

TEST(ParseIdentityTest, ReadsTheEcuIdentityLine) {
    UdsDataRecord record = withLine("SerialNo::1234,Version:1.05,StartCount:57");
    ParseIdentity(record);
    EXPECT_EQ(record.serialNumber, 1234);
    EXPECT_EQ(std::string(record.firmwareVersion.data(), 4), "1.05");
    // The version text is terminated right after its four characters.
    EXPECT_EQ(record.firmwareVersion[4], '\0');
    EXPECT_EQ(record.startCount, 57);
}

TEST(ParseIdentityTest, KeepsTwelveCharactersOfALongVersionAndLeadingBlanks) {
    UdsDataRecord record = withLine("SerialNo::9,Version: 1.05-abcdefghij,StartCount:1");
    ParseIdentity(record);
    // Twelve characters are kept, counting the leading blank, so the version is cut after
    // "abcdef".
    EXPECT_EQ(std::string(record.firmwareVersion.data(), 12), " 1.05-abcdef");
    EXPECT_EQ(record.startCount, 1);
}

TEST(ParseIdentityTest, ALineWithoutStartCountGivesZero) {
    UdsDataRecord record = withLine("SerialNo::9,Version:1.05");
    // Preset to 5 to show a missing start count sets 0 rather than keeping the old value.
    record.startCount = 5;
    ParseIdentity(record);
    EXPECT_EQ(record.startCount, 0);
}

TEST(EcuNumbersTest, ReadAsAtofAndAtoiDoWhateverTheLocale) {
    // A decimal comma locale must not change how the ECU's numbers read.
    const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(leadingDouble(" 12.5x"), 12.5);
    // Restores the C locale only if the switch took effect.
    if (previous) std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(leadingDouble("-0.25"), -0.25);
    EXPECT_EQ(leadingDouble("+3"), 3.0);
    EXPECT_EQ(leadingDouble("Not found"), 0.0);
    EXPECT_EQ(leadingDouble(""), 0.0);
    EXPECT_EQ(leadingInt32(" -42,"), -42);
    EXPECT_EQ(leadingInt32("12.9"), 12);
    EXPECT_EQ(leadingInt32("Not found"), 0);
    // Values past the int32 range clamp to its limits instead of wrapping.
    EXPECT_EQ(leadingInt32("99999999999"), 2147483647);
    EXPECT_EQ(leadingInt32("-99999999999"), -2147483647 - 1);
}

}  // namespace
}  // namespace oriel
