/*
 * Checks the installation record's defaults and what clearing vehicle or sensor data resets and
 * keeps. It also checks how statuses stored from a file merge with live ones until the bound ECU
 * is confirmed or they are discarded. The remaining tests cover the helpers for firmware version
 * numbers, ECU identity, last-sensor distance and status names. Records are built directly and
 * their public fields read, so no files or fakes are involved.
 */
#include "installation/InstallationRecord.h"

#include <gtest/gtest.h>

namespace oriel {
namespace {

using Statuses = std::array<std::int32_t, kTestCount>;

// Copies characters until the terminator or until the array is full, whichever comes first; the
// bytes not written stay zero from the value-initialised array.
std::array<char, kFirmwareVersionLength> versionText(const char* text) {
    std::array<char, kFirmwareVersionLength> bytes{};
    for (std::size_t i = 0; text[i] != '\0' && i < bytes.size(); ++i) bytes[i] = text[i];
    return bytes;
}

TEST(InstallationRecordTest, FreshRecordHasItsDefaults) {
    const InstallationRecord record;
    EXPECT_EQ(record.installationFilePath, "no file");
    EXPECT_EQ(record.vehicleFilePath, "no file");
    EXPECT_EQ(record.sensorFilePath, "no file");
    EXPECT_EQ(record.fittingSide, FITTING_RIGHT);
    EXPECT_EQ(record.axleType, (std::array<std::int32_t, 7>{AXLE_STEERING, 0, 0, 0, 0, 0, 0}));
    // Statuses{} is all zeros, so a fresh record saves every status as zero.
    EXPECT_EQ(record.statusesForSaving(), Statuses{});
    EXPECT_FALSE(record.statusesConfirmed);
    EXPECT_FALSE(record.configurationExported);
}

TEST(InstallationRecordTest, ClearingVehicleDataKeepsTheSteeringFrontAxleSideAndFiles) {
    InstallationRecord record;
    record.axleCount = 3;
    record.vehicleLength = 12;
    record.cabWidth = 2.5;
    record.tyreDiameter = 1.1;
    record.axleDistance = {1.5, 6, 7.3, 0, 0, 0, 0};
    record.axleType = {AXLE_FIXED, AXLE_FIXED, AXLE_STEERING, 0, 0, 0, 0};
    record.fittingSide = FITTING_LEFT;
    record.vehicleFilePath = "truck";

    record.clearVehicleData();

    EXPECT_EQ(record.axleCount, 0);
    EXPECT_EQ(record.vehicleLength, 0);
    EXPECT_EQ(record.cabWidth, 0);
    EXPECT_EQ(record.tyreDiameter, 0);
    EXPECT_EQ(record.axleDistance, (std::array<double, 7>{}));
    // Clearing resets the axle types to the fresh default, with axle 1 steering and the rest zero,
    // not to all zeros.
    EXPECT_EQ(record.axleType, (std::array<std::int32_t, 7>{AXLE_STEERING, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(record.fittingSide, FITTING_LEFT);
    EXPECT_EQ(record.vehicleFilePath, "truck");
}

TEST(InstallationRecordTest, ClearingSensorDataEmptiesEverySensor) {
    InstallationRecord record;
    record.sensorCount = 6;
    record.sensorDistance[15] = 3;
    record.sensorHeight[0] = 0.8;
    record.clearSensorData();
    EXPECT_EQ(record.sensorCount, 0);
    EXPECT_EQ(record.sensorDistance, (std::array<double, 16>{}));
    EXPECT_EQ(record.sensorHeight, (std::array<double, 16>{}));
}

// The installation file was read with 4,4,4,0,0,0; the bound ECU is not connected yet.
class StoredStatusesTest : public ::testing::Test {
protected:
    // Only the stored copy is set, as reading a file would set it; testStatus stays all zeros
    // until confirmStoredStatuses is called.
    void SetUp() override { record.storedTestStatus = {4, 4, 4, 0, 0, 0}; }
    InstallationRecord record;
};

TEST_F(StoredStatusesTest, BeforeTheBoundEcuIsConnectedASaveKeepsTheStoredStatuses) {
    EXPECT_EQ(record.testStatus, Statuses{});
    EXPECT_EQ(record.statusesForSaving(), (Statuses{4, 4, 4, 0, 0, 0}));
}

TEST_F(StoredStatusesTest, AStatusWrittenBeforeConnectingIsMergedIntoWhatIsSaved) {
    record.setTestStatus(TEST_INDEX_CLEARANCE, TEST_SKIPPED);
    // The skipped status 5 lands at position 4 in both arrays, while the stored 4s at positions 0
    // to 2 appear only in the saved array.
    EXPECT_EQ(record.statusesForSaving(), (Statuses{4, 4, 4, 0, 5, 0}));
    EXPECT_EQ(record.testStatus, (Statuses{0, 0, 0, 0, 5, 0}));
}

TEST_F(StoredStatusesTest, ConnectingTheBoundEcuMakesTheStoredStatusesLive) {
    record.confirmStoredStatuses();
    EXPECT_TRUE(record.statusesConfirmed);
    EXPECT_EQ(record.testStatus, (Statuses{4, 4, 4, 0, 0, 0}));
    record.setTestStatus(TEST_INDEX_ELM, TEST_SUCCESS);
    // After confirming, the stored values are the live ones, so the ELM success at position 3
    // simply joins the three stored 4s.
    EXPECT_EQ(record.statusesForSaving(), (Statuses{4, 4, 4, 4, 0, 0}));
}

// The twelve are the six live and six stored entries; discardStatuses zeroes both arrays.
TEST_F(StoredStatusesTest, ConnectingAnotherEcuClearsAllTwelveStatuses) {
    record.testStatus = {1, 2, 3, 4, 5, 1};
    record.discardStatuses();
    EXPECT_EQ(record.testStatus, Statuses{});
    EXPECT_EQ(record.storedTestStatus, Statuses{});
}

TEST(InstallationRecordTest, FirmwareVersionNumberReadsBytesZeroTwoAndThree) {
    struct Case {
        const char* text;
        float number;
    };
    // The expected values follow digit0 + digit2 / 10 + digit3 / 100, so "2.10" gives 2 + 0.1 + 0
    // = 2.1.
    const Case cases[] = {
        {"1.07", 1.07f},
        {"2.10", 2.1f},
        {"1,07", 1.07f},  // byte 1 is never looked at
        {"1.061", 1.06f},  // nor byte 4 on
    };
    for (const auto& c : cases) {
        // EXPECT_FLOAT_EQ allows a few ulps of difference, because 1.07 has no exact float.
        EXPECT_FLOAT_EQ(firmwareVersionNumber(versionText(c.text)), c.number) << c.text;
    }
}

TEST(InstallationRecordTest, TakingTheEcuIdentityCopiesAllTwelveVersionBytes) {
    InstallationRecord record;
    // The version text is twelve characters long, so the check builds the string from exactly
    // twelve bytes instead of relying on a terminator.
    record.takeEcuIdentity(versionText("1.05-build-x"), 57);
    EXPECT_EQ(std::string(record.ecuFirmwareVersion.data(), 12), "1.05-build-x");
    EXPECT_FLOAT_EQ(record.ecuFirmwareVersionNumber, 1.05f);
    EXPECT_EQ(record.ecuBootCount, 57u);
}

TEST(InstallationRecordTest, LastSensorToBackMeasuresFromTheLastSensorInUse) {
    InstallationRecord record;
    record.vehicleLength = 12;
    record.sensorCount = 5;
    record.sensorDistance = {0.4, 1.9, 3.5, 5.1, 6.6, 9.0};
    // Five sensors are in use, so the sixth distance of 9.0 is ignored and the result is 12 − 6.6
    // = 5.4.
    EXPECT_DOUBLE_EQ(record.lastSensorToBack(), 5.4);
}

TEST(TestStatusTest, NamesAreThePrintedTexts) {
    EXPECT_EQ(testStatusName(TEST_NOT_DONE), "TEST_NOT_DONE");
    EXPECT_EQ(testStatusName(TEST_SKIPPED), "TEST_SKIPPED");
    // Numbers outside the known statuses, above or below, give an empty name.
    EXPECT_EQ(testStatusName(6), "");
    EXPECT_EQ(testStatusName(-1), "");
}

}  // namespace
}  // namespace oriel
