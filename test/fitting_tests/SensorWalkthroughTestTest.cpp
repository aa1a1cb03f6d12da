/*
 * Drives SensorWalkthroughTest one record at a time through the shared TestStepFixture and checks
 * the screen text, sensor markings, sounds, entry order and stored status. A sensor enters the
 * order when it first gives a close reading. Once every fitted sensor has entered, the test ends:
 * passed if the order is ascending, failed otherwise.
 */
#include "fitting_tests/SensorWalkthroughTest.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestStepFixture.h"

namespace oriel {
namespace {

class SensorWalkthroughTestTest : public TestStepFixture {
protected:
    // Reset runs before each test so no order is carried over; starting stays in each test because
    // the sensor count differs.
    void SetUp() override { walkthrough.Reset(); }
    void start(int sensors) { startTest(sensors, TEST_INDEX_WALKTHROUGH, MODE_SENSOR_WALKTHROUGH); }
    void step(const UdsDataRecord& uds) { runStep(walkthrough, uds); }

    SensorWalkthroughTest walkthrough;
};

TEST_F(SensorWalkthroughTestTest, ShowsEveryFittedSensorsReadingFourToALine) {
    start(6);
    step(sensors({253, 10, 254, 100, 30, 254}));
    // Readings are shown doubled (10 as " 20", 100 as "200"), 253 as "x" and 254 as blank, four
    // sensors to a line.
    EXPECT_EQ(screen.lastText(),
              "Sensor walkthrough test:\n\n"
              "\tSen1:\tx\t\tSen2:\t 20\t\tSen3:\t\t\tSen4:\t200\t\n"
              "\tSen5:\t 60\t\tSen6:\t\t");
    // Only sensor 2's reading of 10 counts as close here; 30 and 100 are shown but not entered.
    EXPECT_EQ(walkthrough.order(), std::vector<std::int32_t>{2});
    const auto calls = screen.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "mark 1 red"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "mark 2 green"), calls.end());
    EXPECT_EQ(sounds(), std::vector<std::string>{"WindowsSuccess.wav"});
    EXPECT_EQ(session.mode.load(), MODE_SENSOR_WALKTHROUGH);
    EXPECT_EQ(status(TEST_INDEX_WALKTHROUGH), TEST_IN_PROGRESS);
}

TEST_F(SensorWalkthroughTestTest, ASensorSeenAgainIsNeitherEnteredAgainNorSounded) {
    start(4);
    step(sensors({254, 5}));
    step(sensors({254, 5}));
    step(sensors({253, 19}));  // 253 is shown red but never counts
    // Sensor 2 was entered by the first record, so the repeats add no entry and no sound.
    EXPECT_EQ(walkthrough.order(), std::vector<std::int32_t>{2});
    EXPECT_EQ(sounds().size(), 1u);
    EXPECT_EQ(session.mode.load(), MODE_SENSOR_WALKTHROUGH);
}

TEST_F(SensorWalkthroughTestTest, AscendingOrderPassesAndEndsTheTest) {
    start(3);
    step(sensors({5}));
    // Two sensors in one record enter in sensor-number order.
    step(sensors({254, 7, 4}));
    EXPECT_EQ(walkthrough.order(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(screen.lastText(),
              "Sensor walkthrough test:\n\nSensor walkthrough order = 01 02 03 \n\nSensor walkthrough test passed.");
    EXPECT_EQ(status(TEST_INDEX_WALKTHROUGH), TEST_SUCCESS);
    EXPECT_EQ(storedStatus(TEST_INDEX_WALKTHROUGH), TEST_SUCCESS);
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_EQ(screen.calls().back(), "refresh");
    EXPECT_TRUE(installationSaved());
    // A pass pauses 1000 ms; the failure below pauses 2000 ms.
    EXPECT_EQ(fake.clock.sleptMs(), 1000);
}

TEST_F(SensorWalkthroughTestTest, OrderOneTwoFourThreeFailsWithTheOrderListed) {
    start(4);
    for (const int sensor : {1, 2, 4, 3}) {
        // Each record gives only the chosen sensor a close reading of 8, so the sensors enter in
        // the loop's order.
        UdsDataRecord uds = sensors({});
        uds.sensor[sensor - 1] = 8;
        step(uds);
    }
    EXPECT_EQ(screen.lastText(),
              "Sensor walkthrough test:\n\nSensor walkthrough order = 01 02 04 03 \n\n"
              "Sensors are in the wrong order. Please check the order and programmed sensor IDs are correct.");
    EXPECT_EQ(status(TEST_INDEX_WALKTHROUGH), TEST_FAILED);
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_EQ(sounds().back(), "WindowsError.wav");
    EXPECT_EQ(fake.clock.sleptMs(), 2000);
    EXPECT_TRUE(installationSaved());
}

TEST_F(SensorWalkthroughTestTest, OneSensorPassesAtItsFirstCloseReading) {
    start(1);
    // With one sensor, its first close reading completes an order that is ascending by itself.
    step(sensors({0}));
    EXPECT_EQ(status(TEST_INDEX_WALKTHROUGH), TEST_SUCCESS);
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
}

TEST_F(SensorWalkthroughTestTest, ResetStartsTheOrderAfresh) {
    start(2);
    step(sensors({3}));
    walkthrough.Reset();
    // After Reset, sensor 1's earlier entry is forgotten, so only sensor 2 is in the order and the
    // two-sensor test keeps running.
    step(sensors({254, 3}));
    EXPECT_EQ(walkthrough.order(), std::vector<std::int32_t>{2});
    EXPECT_EQ(session.mode.load(), MODE_SENSOR_WALKTHROUGH);
}

}  // namespace
}  // namespace oriel
