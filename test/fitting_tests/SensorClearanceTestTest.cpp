#include "fitting_tests/SensorClearanceTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestStepFixture.h"

namespace oriel {
namespace {

class SensorClearanceTestTest : public TestStepFixture {
protected:
    void start(int sensors) {
        clearance.Reset();
        startTest(sensors, TEST_INDEX_CLEARANCE, MODE_SENSOR_CLEARANCE);
    }
    void step(const UdsDataRecord& uds, int times = 1) {
        for (int i = 0; i < times; ++i) runStep(clearance, uds);
    }
    std::array<float, kMaxSensors> results() const { return record.snapshot().clearanceResult; }
    /// The fitter presses "Stop Test" at the first pause: `mode` back to 1 and the status written.
    void stopAtFirstPause() {
        fake.clock.afterEachWait([this](std::int64_t) {
            if (session.mode.load() != MODE_SENSOR_CLEARANCE) return;
            std::lock_guard hold(ownership.mutex);
            session.mode = MODE_IDLE;
            record.update([](InstallationRecord& r) { r.setTestStatus(TEST_INDEX_CLEARANCE, TEST_NOT_DONE); });
        });
    }

    SensorClearanceTest clearance;
};

TEST_F(SensorClearanceTestTest, ClearSideFor400RecordsPassesAndStoresTheMeanReadings) {
    start(3);
    step(sensors({254, 254, 254}), 399);
    EXPECT_EQ(session.mode.load(), MODE_SENSOR_CLEARANCE);
    EXPECT_NE(screen.lastText().find("01 readings remaining.\n\n"), std::string::npos);
    screen.clear();
    step(sensors({254, 254, 254}));

    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_EQ(status(TEST_INDEX_CLEARANCE), TEST_SUCCESS);
    EXPECT_EQ(storedStatus(TEST_INDEX_CLEARANCE), TEST_SUCCESS);
    EXPECT_TRUE(installationSaved());
    EXPECT_EQ(screen.texts().front().rfind("Sensor clearance test:\tTest ended\n\n", 0), 0u);
    EXPECT_EQ(screen.lastText(),
              "Sensor clearance test:\n\nSensor1:\tDetections:  \t0\t\tSensor2:\tDetections:  \t0\t\t\n"
              "Sensor3:\tDetections:  \t0\t\t\n\nSensor clearance test passed.");
    const auto calls = screen.calls();
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 4, calls.begin() + 10),
              (std::vector<std::string>{"mark 1 none", "mark 2 none", "mark 3 none", "mark 1 green",
                                        "text: Sensor clearance test:\n\nSensor1:\tDetections:  \t0\t\t",
                                        "mark 2 green"}))
        << "the markings cleared, then the result one sensor at a time";
    EXPECT_EQ(fake.clock.sleptMs(), 600 + 3 * 700);
    EXPECT_EQ(sounds(), std::vector<std::string>(3, "WindowsSuccess.wav"));
    const auto stored = results();
    EXPECT_FLOAT_EQ(stored[0], 254.0f);
    EXPECT_FLOAT_EQ(stored[2], 254.0f);
    EXPECT_FLOAT_EQ(stored[3], 253.0f) << "not fitted";
    EXPECT_TRUE(fake.sound.tones().empty());
}

// The 13th record with a detection ends the test at once; a failed test counts as not done.
TEST_F(SensorClearanceTestTest, ThirteenthDetectionEndsTheTestAsNotDone) {
    start(6);
    step(sensors({254, 70}), 12);
    EXPECT_EQ(session.mode.load(), MODE_SENSOR_CLEARANCE);
    EXPECT_EQ(fake.sound.tones(), std::vector<std::string>(12, "tone 1350 10")) << "(160 - 70) x 15 Hz, 16 - 6 ms";
    step(sensors({254, 70}));

    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_EQ(status(TEST_INDEX_CLEARANCE), TEST_NOT_DONE);
    EXPECT_TRUE(installationSaved());
    const std::string failed = "\t\t\n\nSensor clearance test failed.";
    EXPECT_EQ(screen.lastText().substr(screen.lastText().size() - failed.size()), failed);
    EXPECT_NE(screen.lastText().find("Sensor2:\tDetections:  \t13\t\t\n"), std::string::npos);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"WindowsSuccess.wav", "WindowsError.wav", "WindowsSuccess.wav",
                                                  "WindowsSuccess.wav", "WindowsSuccess.wav", "WindowsSuccess.wav",
                                                  "WindowsError.wav"}));
    EXPECT_FLOAT_EQ(results()[1], 70.0f);
}

// Sixteen sensors leave no time for a tone; a sensor that only ever reported a detection
// without a distance has no mean reading and gets the marker 253.
TEST_F(SensorClearanceTestTest, SixteenSensorsAreSilentAndDetectionsWithoutDistanceGive253) {
    start(16);
    step(sensors({254, 253, 40}), 13);
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_EQ(status(TEST_INDEX_CLEARANCE), TEST_NOT_DONE);
    EXPECT_TRUE(fake.sound.tones().empty());
    const auto stored = results();
    EXPECT_FLOAT_EQ(stored[0], 254.0f);
    EXPECT_FLOAT_EQ(stored[1], 253.0f);
    EXPECT_FLOAT_EQ(stored[2], 40.0f);
}

// A stop during the evaluation's pauses ends the test stopped: nothing of the evaluation
// follows, neither its status nor its results nor its text.
TEST_F(SensorClearanceTestTest, StopDuringTheEvaluationStaysStopped) {
    start(6);
    step(sensors({}), 399);
    stopAtFirstPause();
    screen.clear();
    step(sensors({}));

    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_EQ(status(TEST_INDEX_CLEARANCE), TEST_NOT_DONE);
    EXPECT_FLOAT_EQ(results()[0], 0.0f) << "no results stored";
    EXPECT_LT(fake.clock.sleptMs(), 600 + 6 * 700) << "the evaluation gave up at the stop";
    EXPECT_TRUE(sounds().empty());
    for (const auto& text : screen.texts()) EXPECT_EQ(text.find("passed"), std::string::npos);
}

// Stopped and started again while the old evaluation still pauses: the old one does not
// speak for the new run.
TEST_F(SensorClearanceTestTest, RestartDuringTheEvaluationIsNotEndedByTheOldOne) {
    start(2);
    step(sensors({}), 399);
    fake.clock.afterEachWait([this](std::int64_t) {
        if (fake.clock.sleptMs() != 600) return;
        {
            std::lock_guard hold(ownership.mutex);
            session.mode = MODE_IDLE;
        }
        start(2);
    });
    step(sensors({}));
    EXPECT_EQ(session.mode.load(), MODE_SENSOR_CLEARANCE);
    EXPECT_EQ(status(TEST_INDEX_CLEARANCE), TEST_IN_PROGRESS);
    EXPECT_FALSE(installationSaved());
}

}  // namespace
}  // namespace oriel
