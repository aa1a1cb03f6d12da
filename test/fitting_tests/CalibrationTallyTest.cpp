/*
 * Checks how one accelerometer sample becomes a calibration reading, how a tilt maps to a tone,
 * and how a tally counts consecutive good readings until a calibration completes. A reading gives
 * the face that is up, how far the box leans from it, and g values. Raw counts convert at kOneG
 * per 10 m/s^2 with the sign turned, so x = -kOneG reads gX = +10.
 */
#include "fitting_tests/CalibrationTally.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace oriel {
namespace {

constexpr std::int32_t kOneG = 16384;  // about 10 m/s^2

struct Orientation {
    const char* name;
    std::int32_t x, y, z;
    // The expected per-axis factor is -1, 0 or 1 on the axis that faces up, and all zero in the
    // no-acceleration case.
    AxisFactors factors;
    bool good;
};

// Any face of the box may be up; a face up within 10 degrees is a good reading.
TEST(CalibrationReadingTest, FindsTheFaceThatIsUpAndHowFarTheBoxLeans) {
    // 15 degrees in radians. The case below puts kOneG*sin on x and -kOneG*cos on z, about 4240
    // and -15825. Z is still the face up, but the lean is past 10 degrees.
    const double tipped = 15 * 3.14159265359 / 180;
    const Orientation cases[] = {
        {"upright", 0, 0, -kOneG, {0, 0, -1}, true},
        {"on its side", -kOneG, 0, 0, {-1, 0, 0}, true},
        {"on its other side", 0, kOneG, 0, {0, 1, 0}, true},
        {"upside down", 0, 0, kOneG, {0, 0, 1}, true},
        {"tipped 15 degrees", static_cast<std::int32_t>(kOneG * std::sin(tipped)), 0,
         static_cast<std::int32_t>(-kOneG * std::cos(tipped)), {0, 0, -1}, false},
        {"no acceleration at all", 0, 0, 0, {0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalibrationReading reading = readCalibration(c.x, c.y, c.z);
        EXPECT_EQ(reading.factors.x, c.factors.x);
        EXPECT_EQ(reading.factors.y, c.factors.y);
        EXPECT_EQ(reading.factors.z, c.factors.z);
        EXPECT_EQ(reading.good(), c.good);
    }
    EXPECT_NEAR(readCalibration(-kOneG, 0, 0).gX, 10.0, 0.01);
    EXPECT_NEAR(readCalibration(0, 0, kOneG).gZ, -10.0, 0.01);
    EXPECT_FLOAT_EQ(readCalibration(0, 0, 0).tilt, 45.0f) << "no angles: as far from upright as a box gets";
}

TEST(CalibrationReadingTest, ToneFallsWithTheTiltAndStopsAt45Degrees) {
    const struct {
        float tilt;
        int hz, ms;
    } cases[] = {{0, 2400, 75}, {9.99f, 2400, 75}, {10.0f, 2049, 50}, {44.9f, 281, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tilt);
        const auto tone = calibrationTone(c.tilt);
        ASSERT_TRUE(tone);
        EXPECT_EQ(tone->frequencyHz, c.hz);
        EXPECT_EQ(tone->durationMs, c.ms);
    }
    // No tone at 45, the tilt given to a reading with no acceleration.
    EXPECT_FALSE(calibrationTone(45.0f));
}

TEST(CalibrationTallyTest, TextShowsTheReadingItsFactorsAndTheCountOfGoodReadings) {
    CalibrationTally tally;
    const CalibrationProgress progress = tally.add(readCalibration(-kOneG, 0, 0));
    // Angles and g values show to two decimals, magnitudes to four, and the count to two digits.
    // With one reading, the mean magnitude equals the magnitude.
    EXPECT_EQ(progress.text,
              "System Calibration\t\tPitch\tRoll\tgX\tgY\tgZ\tMag\tMean Mag\n"
              "\t\t\t-90.00\t0.00\t10.00\t-0.00\t-0.00\t10.0000\t10.0000\n"
              "XYZ Factors\t\t\t\t-1\t0\t0\n\nConsecutive good readings 01 / 60");
}

// A bad reading starts the count again; the 60th good reading in a row completes the
// calibration with its own factors and the means of every reading since the start.
TEST(CalibrationTallyTest, CompletesOnTheSixtiethGoodReadingInARow) {
    CalibrationTally tally;
    for (int i = 0; i < 5; ++i) (void)tally.add(readCalibration(0, 0, -kOneG));
    // Against z = -kOneG, x = 8000 leans too far to be good, so the run of five resets to zero.
    // The reading still counts towards the means.
    const CalibrationProgress bad = tally.add(readCalibration(8000, 0, -kOneG));
    EXPECT_EQ(bad.consecutive, 0);
    EXPECT_NE(bad.text.find("Consecutive good readings 00 / 60"), std::string::npos);

    CalibrationProgress progress;
    for (int good = 1; good <= 60; ++good) {
        // Good readings 1 to 59 are upright and the 60th lies on its side. That is still good, so
        // a change of face does not break the run.
        progress = tally.add(readCalibration(good == 60 ? -kOneG : 0, 0, good == 60 ? 0 : -kOneG));
        if (good == 1) {
            EXPECT_NE(progress.text.find("readings 01 / 60"), std::string::npos);
        }
        if (good < 60) {
            EXPECT_FALSE(progress.complete);
        }
    }
    ASSERT_TRUE(progress.complete);
    EXPECT_EQ(progress.result.factors.x, -1) << "the factors of the reading that completed it";
    EXPECT_EQ(progress.result.factors.z, 0);
    // 66 readings: 64 upright, the bad one and the last one on its side.
    EXPECT_NEAR(progress.result.meanX, (8000 / -1638.4 + 10.0) / 66, 0.001);
    // Every reading but the last had z = -kOneG, so 65 of the 66 add gZ = 10.
    EXPECT_NEAR(progress.result.meanZ, 65 * 10.0 / 66, 0.001);
    const std::string ending = "Consecutive good readings 60 / 60  SYSTEM INITIALISED";
    EXPECT_EQ(progress.text.substr(progress.text.size() - ending.size()), ending);

    // The means start afresh after a completion.
    const CalibrationProgress next = tally.add(readCalibration(0, 0, -kOneG));
    EXPECT_NEAR(next.meanMagnitude, 10.0, 0.01);
}

}  // namespace
}  // namespace oriel
