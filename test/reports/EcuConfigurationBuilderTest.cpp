/*
 * Checks the ECU configuration record built from an installation: its 520-byte little-endian
 * encoding, how the front and rear pivots and the wheelbase follow the axle list, and when
 * building is refused. It also checks the four-byte check value appended to an outgoing block.
 * Each axle case starts from the truck fixture and changes only the axle fields, so any difference
 * in the result comes from the pivot rules.
 */
#include "reports/EcuConfigurationBuilder.h"

#include <gtest/gtest.h>

#include <vector>

#include "ReportFixtures.h"
#include "reports/OutgoingBlock.h"

namespace oriel {
namespace {

using testdata::hexAt;
using testdata::truckInstallation;

TEST(EcuConfigurationBuilderTest, TheTruckIsLaidOutFieldByFieldLittleEndian) {
    // built() must hold before record is read; a refused build carries a refusal instead.
    const ConfigurationBuild build = buildEcuConfigurationRecord(truckInstallation());
    ASSERT_TRUE(build.built());
    const auto bytes = encodeEcuConfigurationRecord(build.record);
    ASSERT_EQ(bytes.size(), 520u);
    const std::uint8_t* b = bytes.data();
    // Each float takes four bytes, lowest byte first.
    EXPECT_EQ(hexAt(b, 0, 4), "00 00 40 41") << "vehicle length 12.0";
    EXPECT_EQ(hexAt(b, 4, 4), "00 00 20 40") << "vehicle width 2.5";
    EXPECT_EQ(hexAt(b, 8, 4), "00 00 c0 3f") << "front pivot 1.5 (the steering axle)";
    EXPECT_EQ(hexAt(b, 12, 4), "00 00 f8 40") << "rear pivot 7.75, the mean of the fixed axles";
    EXPECT_EQ(hexAt(b, 16, 4), "00 00 c8 40") << "wheelbase 6.25";
    EXPECT_EQ(hexAt(b, 20, 4), "00 00 20 40") << "sensor range 2.5";
    EXPECT_EQ(hexAt(b, 36, 4), "cd cc cc 3d") << "data period 0.1";
    // Each per-sensor array holds 16 four-byte slots (64 bytes): raw X at 40, X at 104, Y at 168,
    // then the four threshold arrays at 232, 296, 360 and 424, ending at 488.
    EXPECT_EQ(hexAt(b, 40, 4), "00 00 00 40") << "raw X of sensor 1: 2.0 from the front";
    EXPECT_EQ(hexAt(b, 40 + 5 * 4, 4), "00 00 38 41") << "raw X of sensor 6: 11.5";
    EXPECT_EQ(hexAt(b, 40 + 6 * 4, 4), "00 00 00 00") << "slots beyond the sensor count are zero";
    // X is measured from the back: 12.0 − 2.0 = 10.0 for sensor 1, and 12.0 − 0 = 12.0 for an
    // unused slot whose raw X is zero.
    EXPECT_EQ(hexAt(b, 104, 4), "00 00 20 41") << "X of sensor 1: 10.0 from the back";
    EXPECT_EQ(hexAt(b, 104 + 15 * 4, 4), "00 00 40 41") << "X of an empty slot: the whole length";
    EXPECT_EQ(hexAt(b, 168 + 2 * 4, 4), "9a 99 19 3f") << "Y of sensor 3: 0.6";
    EXPECT_EQ(hexAt(b, 232, 4), "00 00 80 3f") << "minimum alarm threshold 1.0";
    // Slot 16 of threshold 3 sits at 424 + 15 × 4 = 484.
    EXPECT_EQ(hexAt(b, 424 + 15 * 4, 4), "33 33 f3 3f") << "alarm threshold 3 of slot 16: 1.9";
    EXPECT_EQ(hexAt(b, 488, 8), "00 00 00 00 00 00 00 00") << "CS indicator and mode";
    EXPECT_EQ(hexAt(b, 496, 4), "a4 70 95 40") << "CS turn rate 4.67";
    EXPECT_EQ(hexAt(b, 500, 4), "06 00 00 00") << "six sensors";
    // Three four-byte integers; -1 in two's complement is all ff.
    EXPECT_EQ(hexAt(b, 504, 12), "00 00 00 00 00 00 00 00 ff ff ff ff") << "level-1 calibration 0, 0, -1";
    EXPECT_EQ(hexAt(b, 516, 4), "01 00 00 00") << "right-hand installation";
}

TEST(EcuConfigurationBuilderTest, PivotsFollowTheAxleTypesAndTheFortyPercentLine) {
    struct Case {
        const char* name;
        int axleCount;
        std::array<double, kMaxAxles> distances;
        std::array<std::int32_t, kMaxAxles> types;
        float frontPivot, rearPivot, wheelbase;
    };
    // The line is 0.4 × 12 = 4.8 m. In case 1 the steering axles at 1.5 and 3.0 average to a 2.25
    // front pivot, the fixed axle at 8.0 is the rear pivot, and the wheelbase is 8.0 − 2.25 =
    // 5.75. In case 3 the fixed axle at 4.5 is in front of the line, which leaves 9.0. In case 4
    // the steering axle at 9.5 counts for neither pivot. In case 5 the third axle at 9.0 is past
    // the count.
    const Case cases[] = {
        {"twin steering axles pivot between them", 3, {1.5, 3.0, 8.0}, {1, 1, 2}, 2.25f, 8.0f, 5.75f},
        {"an axle of no type counts as not steering", 2, {1.5, 8.0}, {1, 0}, 1.5f, 8.0f, 6.5f},
        {"a fixed axle in front of 0.4 x length does not count", 3, {1.5, 4.5, 9.0}, {1, 2, 2}, 1.5f, 9.0f, 7.5f},
        {"a steering axle at the back does not count", 3, {1.5, 7.0, 9.5}, {1, 2, 1}, 1.5f, 7.0f, 5.5f},
        {"axles past the axle count are not looked at", 2, {1.5, 7.0, 9.0}, {1, 2, 2}, 1.5f, 7.0f, 5.5f},
    };
    for (const Case& c : cases) {
        InstallationRecord installation = truckInstallation();
        installation.axleCount = c.axleCount;
        installation.axleDistance = c.distances;
        installation.axleType = c.types;
        const ConfigurationBuild build = buildEcuConfigurationRecord(installation);
        ASSERT_TRUE(build.built()) << c.name;
        // Exact float equality is used; every expected value here is a binary fraction that a
        // float holds exactly.
        EXPECT_EQ(build.record.frontPivot, c.frontPivot) << c.name;
        EXPECT_EQ(build.record.rearPivot, c.rearPivot) << c.name;
        EXPECT_EQ(build.record.wheelbase, c.wheelbase) << c.name;
    }
}

TEST(EcuConfigurationBuilderTest, NothingIsBuiltWithoutCalibrationOrRearPivot) {
    struct Case {
        const char* name;
        void (*change)(InstallationRecord&);
        ConfigurationRefusal refusal;
    };
    // Each case makes one change to the truck fixture, and every refusal must also come with
    // advice text.
    const Case cases[] = {
        {"no level axis sign yet", [](InstallationRecord& r) { r.levelAxisSignZ = 0; },
         ConfigurationRefusal::NoLevelCalibration},
        {"every axle at the back steers",
         [](InstallationRecord& r) { r.axleType = {AXLE_STEERING, AXLE_STEERING, AXLE_STEERING}; },
         ConfigurationRefusal::NoRearPivotAxle},
        {"no axle behind 0.4 x length", [](InstallationRecord& r) { r.axleDistance = {1.5, 3.0, 4.5}; },
         ConfigurationRefusal::NoRearPivotAxle},
        // 4.8 m is not behind 0.4f x 12 m = 4.80000007 m.
        {"an axle exactly on the line", [](InstallationRecord& r) { r.axleDistance = {1.5, 3.0, 4.8}; },
         ConfigurationRefusal::NoRearPivotAxle},
        {"no axle at all", [](InstallationRecord& r) { r.axleCount = 0; }, ConfigurationRefusal::NoRearPivotAxle},
    };
    for (const Case& c : cases) {
        InstallationRecord installation = truckInstallation();
        c.change(installation);
        const ConfigurationBuild build = buildEcuConfigurationRecord(installation);
        EXPECT_FALSE(build.built()) << c.name;
        EXPECT_EQ(build.refusal, c.refusal) << c.name;
        EXPECT_FALSE(configurationRefusalAdvice(build.refusal).empty()) << c.name;
    }
    InstallationRecord justBehind = truckInstallation();
    // 4.81 m is behind the 4.8 m line, so the same axle list builds.
    justBehind.axleDistance = {1.5, 3.0, 4.81};
    EXPECT_TRUE(buildEcuConfigurationRecord(justBehind).built());
}

TEST(OutgoingBlockTest, TheCheckValueFollowsThePayloadLeastSignificantByteFirst) {
    // 520 zero bytes, the size of a configuration record.
    const std::vector<std::uint8_t> zeros(520, 0);
    const std::string block = blockWithCheckValue(zeros);
    // The check value adds four bytes after the untouched payload: 520 + 4 = 524.
    ASSERT_EQ(block.size(), 524u);
    EXPECT_EQ(block.substr(0, 520), std::string(520, '\0'));
    EXPECT_EQ(hexAt(reinterpret_cast<const std::uint8_t*>(block.data()), 520, 4), "91 1d 3c c3");

    const std::string digits = "123456789";
    // The span is built straight from the string's bytes, so the check value starts at offset 9,
    // right after the nine digits.
    const std::string checked =
        blockWithCheckValue({reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size()});
    EXPECT_EQ(hexAt(reinterpret_cast<const std::uint8_t*>(checked.data()), 9, 4), "e7 e6 76 03");
}

}  // namespace
}  // namespace oriel
