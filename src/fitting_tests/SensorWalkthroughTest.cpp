/*
 * Each record redraws every fitted sensor's reading, four to a line, and appends a sensor to
 * order_ the first time its reading falls below the close threshold. order_ lasts across records
 * until Reset. When it holds one entry per fitted sensor, Evaluate checks that the entries ascend,
 * sets passed or failed, and ends the test.
 */
#include "fitting_tests/SensorWalkthroughTest.h"

#include <algorithm>
#include <string>

#include "fitting_tests/TestText.h"
#include "installation/TestStatus.h"

namespace oriel {

namespace {

// Readings equal to these two values are shown as x and as blank instead of a distance.
constexpr std::int32_t kNoDistance = 253;
constexpr std::int32_t kNothingDetected = 254;
/// Readings below this (displayed as below 40) are a hand over the sensor.
constexpr std::int32_t kCloseReading = 20;
constexpr int kEvaluationPauseMs = 1000;
constexpr const char* kTitle = "Sensor walkthrough test:\n\n";

}  // namespace

void SensorWalkthroughTest::Step(const UdsDataRecord& record, RunningTest& test) {
    const int fitted = test.snapshot().sensorsInUse();
    std::string text = kTitle;
    for (int sensor = 1; sensor <= fitted; ++sensor) {
        const std::int32_t reading = record.sensor[sensor - 1];
        text += "\tSen";
        if (reading == kNoDistance) {
            appendFormatted(text, "%d:\tx\t", sensor);
            test.MarkSensor(sensor, SENSOR_MARK_RED);
        } else if (reading < kCloseReading) {
            // The shown value is twice the raw reading: a raw 15 shows as 30.
            appendFormatted(text, "%d:\t%3d\t", sensor, reading * 2);
            // Only the first close detection enters the order and sounds, so holding a hand over a
            // sensor for many records adds it once.
            if (std::find(order_.begin(), order_.end(), sensor) == order_.end()) {
                order_.push_back(sensor);
                test.PlaySuccessSound();
            }
            test.MarkSensor(sensor, SENSOR_MARK_GREEN);
        } else if (reading == kNothingDetected) {
            appendFormatted(text, "%d:\t\t", sensor);
        } else {
            appendFormatted(text, "%d:\t%3d\t", sensor, reading * 2);
        }
        // Checked inside the loop, so the record that completes the order evaluates at once and
        // its partial text is never shown.
        if (static_cast<int>(order_.size()) == fitted) {
            Evaluate(test);
            return;
        }
        if (sensor % 4 == 0) text += "\n";
    }
    test.ShowText(text);
}

void SensorWalkthroughTest::Evaluate(RunningTest& test) {
    test.Pause(kEvaluationPauseMs);
    std::string text = std::string(kTitle) + "Sensor walkthrough order = ";
    for (const std::int32_t sensor : order_) appendFormatted(text, "%02d ", sensor);
    // The order has no repeats, so it must be strictly ascending: 1 2 3 4 passes, 1 2 4 3 fails.
    if (std::is_sorted(order_.begin(), order_.end())) {
        text += "\n\nSensor walkthrough test passed.";
        test.SetTestStatus(TEST_INDEX_WALKTHROUGH, TEST_SUCCESS);
    } else {
        text += "\n\nSensors are in the wrong order. Please check the order and programmed sensor IDs are correct.";
        test.SetTestStatus(TEST_INDEX_WALKTHROUGH, TEST_FAILED);
        test.Pause(kEvaluationPauseMs);
        test.PlayErrorSound();
    }
    test.ShowText(text);
    // The status was written while the test still ran; the refresh and the save happen only when
    // this step ended it.
    if (!test.EndTest()) return;
    test.RefreshControls();
    test.SaveInstallationFile();
}

}  // namespace oriel
