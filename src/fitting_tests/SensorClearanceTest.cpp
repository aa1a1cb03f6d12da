/*
 * Feeds each record's sensor readings into the clearance tally, marking every fitted sensor red or
 * green and beeping the tone the tally gives it. Once the tally reports the run ended, Evaluate
 * replays each sensor's detection count with pauses, stores the mean results, sets the status and
 * ends the test. The run counter that Reset increments lets an evaluation still in its pauses
 * notice that a new run has started.
 */
#include "fitting_tests/SensorClearanceTest.h"

#include <array>
#include <string>

#include "installation/TestStatus.h"

namespace oriel {

namespace {

constexpr int kEvaluationPauseMs = 600;
constexpr int kPerSensorPauseMs = 700;

}  // namespace

void SensorClearanceTest::Reset() {
    tally_.reset();
    // Changing run_ makes an evaluation of the previous run, caught in one of its pauses, see a
    // different number and return.
    ++run_;
}

void SensorClearanceTest::Step(const UdsDataRecord& record, RunningTest& test) {
    const int sensorCount = test.snapshot().sensorsInUse();
    const ClearanceRecordOutcome outcome = tally_.count(record.sensor, sensorCount);
    for (const ClearanceMark& mark : outcome.marks) {
        test.MarkSensor(mark.sensorNumber, mark.detected ? SENSOR_MARK_RED : SENSOR_MARK_GREEN);
        // Beep blocks for the tone's length, so each sensor given a tone holds the test thread
        // once per record.
        if (mark.toneHz) test.Beep(*mark.toneHz, clearanceToneMs(sensorCount));
    }
    test.ShowText(outcome.text);
    if (outcome.ended) Evaluate(test, sensorCount);
}

void SensorClearanceTest::Evaluate(RunningTest& test, int sensorCount) {
    // Everything the evaluation needs is taken before its pauses: a start meanwhile resets the
    // tally for the new run.
    const std::uint64_t run = run_.load();
    std::array<std::int32_t, kMaxSensors> detections{};
    for (int number = 1; number <= sensorCount; ++number) detections[number - 1] = tally_.detections(number);
    const std::array<float, kMaxSensors> results = tally_.takeResults(sensorCount);
    // Either event stops the evaluation: a restart changes run_, and a stop by the fitter makes
    // owned() false.
    const auto stillRunning = [&] { return run_.load() == run && test.owned(); };

    bool passed = true;
    test.ClearSensorMarkings();
    test.Pause(kEvaluationPauseMs);
    std::string text = "Sensor clearance test:\n\n";
    for (int number = 1; number <= sensorCount; ++number) {
        test.Pause(kPerSensorPauseMs);
        // A stopped test shows nothing more and leaves the link's records waiting no longer.
        if (!stillRunning()) return;
        const std::int32_t count = detections[number - 1];
        text += clearanceEvaluationLine(number, count);
        // A count equal to the allowed number still passes; only a larger count fails the sensor.
        if (count <= kClearanceDetectionsAllowed) {
            test.MarkSensor(number, SENSOR_MARK_GREEN);
            test.PlaySuccessSound();
        } else {
            passed = false;
            test.MarkSensor(number, SENSOR_MARK_RED);
            test.PlayErrorSound();
        }
        test.ShowText(text);
    }
    if (sensorCount % 2 == 1) text += "\n";
    if (!stillRunning()) return;

    // The results are stored whether the test passed or failed; UpdateRecord drops them if the
    // test was stopped.
    test.UpdateRecord([&](InstallationRecord& r) { r.clearanceResult = results; });
    if (passed) {
        test.SetTestStatus(TEST_INDEX_CLEARANCE, TEST_SUCCESS);
        if (!test.EndTest()) return;
        text += "\nSensor clearance test passed.";
    } else {
        text += "\nSensor clearance test failed.";
        if (!test.EndTest()) return;
        // A failed clearance test must be repeated: it counts as not done.
        test.SetTestStatus(TEST_INDEX_CLEARANCE, TEST_NOT_DONE);
        test.PlayErrorSound();
    }
    // These only run when EndTest returned true; RunningTest allows them only after this step
    // ended the test.
    test.SaveInstallationFile();
    test.RefreshControls();
    test.ShowText(text);
}

}  // namespace oriel
