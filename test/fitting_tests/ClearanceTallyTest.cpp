/*
 * Checks how a clearance tally turns each record of sensor readings into screen text, per-sensor
 * marks and tones, counts detections per sensor, ends the test, and averages readings into
 * results. The second argument to count is the number of fitted sensors, and it sets how many
 * marks come back. Sensor numbers given to detections and sensorPassed start at 1.
 */
#include "fitting_tests/ClearanceTally.h"

#include <gtest/gtest.h>

#include <string>

namespace oriel {
namespace {

std::array<std::int32_t, kRecordSensorCount> allClear() {
    std::array<std::int32_t, kRecordSensorCount> sensors;
    sensors.fill(kNothingDetected);
    return sensors;
}

TEST(ClearanceTallyTest, RecordTextMarksEachSensorAndSoundsItsDistance) {
    ClearanceTally tally;
    auto sensors = allClear();
    sensors[1] = kDetectionWithoutDistance;
    sensors[4] = 35;  // 70 cm
    const ClearanceRecordOutcome outcome = tally.count(sensors, 5);
    // After the first record, 399 of 400 remain. The text puts four sensors on a line, shows a
    // detection without a distance as x, and shows a distance as the reading doubled.
    EXPECT_EQ(outcome.text,
              "Sensor clearance test:\t    Ensure wheel is turned full left and full right to correctly test the "
              "system.            399 readings remaining.\n\n"
              "\tSen1:\t\t\tSen2:\tx \t\tSen3:\t\t\tSen4:\t\t\n\tSen5:\t 70\t");
    ASSERT_EQ(outcome.marks.size(), 5u);
    EXPECT_FALSE(outcome.marks[0].detected);
    EXPECT_TRUE(outcome.marks[1].detected);
    EXPECT_FALSE(outcome.marks[1].toneHz) << "a detection without a distance is silent";
    // The tone rises as the reading falls: 35 gives (160 - 35) * 15 = 1875 Hz.
    EXPECT_EQ(outcome.marks[4].toneHz, (160 - 35) * 15);
    EXPECT_FALSE(outcome.ended);
    EXPECT_EQ(tally.detections(2), 1);
    EXPECT_EQ(tally.detections(5), 1);
}

// The 400th record, or the record of a sensor's 13th detection, ends the counting; the other
// sensors of that record are still counted.
TEST(ClearanceTallyTest, EndsAfter400RecordsOrAtASensorsThirteenthDetection) {
    ClearanceTally quiet;
    for (int record = 1; record < 400; ++record) ASSERT_FALSE(quiet.count(allClear(), 6).ended);
    const ClearanceRecordOutcome last = quiet.count(allClear(), 6);
    EXPECT_TRUE(last.ended);
    EXPECT_EQ(last.text.rfind("Sensor clearance test:\tTest ended\n\n\tSen1:", 0), 0u);

    ClearanceTally detecting;
    auto sensors = allClear();
    sensors[0] = 70;
    sensors[5] = 70;
    for (int record = 1; record <= 12; ++record) {
        const ClearanceRecordOutcome outcome = detecting.count(sensors, 6);
        ASSERT_FALSE(outcome.ended);
        // Each record before the end takes one off the 400 remaining.
        EXPECT_NE(outcome.text.find(std::to_string(400 - record) + " readings remaining."), std::string::npos);
    }
    const ClearanceRecordOutcome thirteenth = detecting.count(sensors, 6);
    EXPECT_TRUE(thirteenth.ended);
    EXPECT_EQ(thirteenth.text.rfind("Sensor clearance test:\tTest ended\n\n", 0), 0u);
    EXPECT_EQ(detecting.detections(6), 13) << "S6 came after S1's thirteenth and still counts";
    // Sensor 1, with 13 detections, did not pass; sensor 2 never detected and passed.
    EXPECT_FALSE(detecting.sensorPassed(1));
    EXPECT_TRUE(detecting.sensorPassed(2));
}

TEST(ClearanceTallyTest, ResultsAreMeanReadingsAnd253WhereNoneWasCounted) {
    ClearanceTally tally;
    auto sensors = allClear();
    sensors[1] = kDetectionWithoutDistance;  // never counted into a mean
    (void)tally.count(sensors, 3);
    sensors[2] = 100;
    (void)tally.count(sensors, 3);
    const auto results = tally.takeResults(3);
    // Sensor 1 read nothing detected in both records and gets 254. Sensor 3 read nothing, then
    // 100, and gets 177, the mean of 254 and 100.
    EXPECT_FLOAT_EQ(results[0], 254.0f);
    EXPECT_FLOAT_EQ(results[1], 253.0f);
    EXPECT_FLOAT_EQ(results[2], 177.0f);
    for (int unfitted = 3; unfitted < kMaxSensors; ++unfitted) EXPECT_FLOAT_EQ(results[unfitted], 253.0f);
    EXPECT_FLOAT_EQ(tally.takeResults(3)[0], 253.0f) << "the means start afresh";
}

TEST(ClearanceTallyTest, EvaluationLinesPairTheSensors) {
    EXPECT_EQ(clearanceEvaluationLine(1, 0), "Sensor1:\tDetections:  \t0\t\t");
    // An even sensor number closes the line, so the lines pair the sensors two by two.
    EXPECT_EQ(clearanceEvaluationLine(2, 13), "Sensor2:\tDetections:  \t13\t\t\n");
}

}  // namespace
}  // namespace oriel
