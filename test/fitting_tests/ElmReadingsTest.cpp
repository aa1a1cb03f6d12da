/*
 * Checks the ELM reading helpers against hand-built records: which sensors answer, when a record
 * is captured into ElmCaptures, and which sensor's counter is off track after restarts. The
 * capture test feeds one ElmCaptures through several calls in a fixed order, so its fields and
 * count build up across those calls.
 */
#include "fitting_tests/ElmReadings.h"

#include <gtest/gtest.h>

namespace oriel {
namespace {

// Every slot starts as kSensorNotAnswering and only the leading slots get the listed values, so
// readings({}) is a record in which no sensor answers.
UdsDataRecord readings(std::initializer_list<std::int32_t> first) {
    UdsDataRecord record;
    record.sensor.fill(kSensorNotAnswering);
    std::size_t k = 0;
    for (std::int32_t value : first) record.sensor[k++] = value;
    return record;
}

TEST(ElmReadingsTest, AnsweringSensorsAreThoseNotReading253InOrder) {
    EXPECT_EQ(AnsweringSensors(readings({0, 253, 160, 252})), (SensorList{0, 2, 3}));
    EXPECT_TRUE(AnsweringSensors(readings({})).empty());
}

TEST(ElmReadingsTest, CapturesOnlyWhenEveryListedSensorIsInTheWindowAndThreeAtMost) {
    ElmCaptures captures;
    const SensorList sensors{0, 2};
    // Sensor 2 (index 1) is not listed: its reading does not matter.
    EXPECT_FALSE(CaptureElmReading(captures, sensors, readings({160, 0, 139})));
    // 139 above and 183 here fall just outside the window; 140 and 182 below are accepted, so the
    // window is 140 to 182 inclusive.
    EXPECT_FALSE(CaptureElmReading(captures, sensors, readings({183, 0, 160})));
    // The first, second and third accepted records fill firstPosition, secondPosition and
    // counterReading of each listed sensor; a fourth is refused once count is 3.
    EXPECT_TRUE(CaptureElmReading(captures, sensors, readings({140, 0, 182})));
    EXPECT_TRUE(CaptureElmReading(captures, sensors, readings({150, 0, 170})));
    EXPECT_TRUE(CaptureElmReading(captures, sensors, readings({141, 0, 141})));
    EXPECT_FALSE(CaptureElmReading(captures, sensors, readings({160, 0, 160})));
    EXPECT_EQ(captures.count, 3);
    EXPECT_EQ(captures.firstPosition[0], 140);
    EXPECT_EQ(captures.firstPosition[2], 182);
    EXPECT_EQ(captures.secondPosition[2], 170);
    EXPECT_EQ(captures.counterReading[0], 141);
    EXPECT_EQ(captures.firstPosition[1], 0);

    ElmCaptures none;
    EXPECT_TRUE(CaptureElmReading(none, {}, readings({0})));  // no sensors: every record counts
}

TEST(ElmReadingsTest, CountersMustFollowTheRestarts) {
    ElmCaptures captures;
    captures.counterReading[0] = 142;
    captures.counterReading[3] = 143;
    // With 3 restarts 142 is on track and 143 is not; with 4 it is the other way round, and the
    // first off-track sensor in list order is returned.
    EXPECT_EQ(FirstCounterOffTrack(captures, {0}, 3), std::nullopt);
    EXPECT_EQ(FirstCounterOffTrack(captures, {0, 3}, 3), std::optional<std::uint8_t>(3));
    EXPECT_EQ(FirstCounterOffTrack(captures, {3, 0}, 4), std::optional<std::uint8_t>(0));
}

}  // namespace
}  // namespace oriel
