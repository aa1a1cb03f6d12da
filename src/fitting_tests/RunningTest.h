// One step's hold on the test it runs: the writes of a test step pass through here, and once
// the fitter has stopped the test, none of them reaches the record, the mode or the screen.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>

#include "fitting_tests/TestStepServices.h"
#include "installation/InstallationRecord.h"

namespace oriel {

/// The lock that a stop by the fitter and a test step's writes share, so that a step never
/// writes after the stop has moved `mode` away from its test (owned by the runner).
struct TestOwnership {
    std::mutex mutex;
};

/// Made by the runner for one step. The test counts as running while `mode` holds one of its
/// codes; a step that ends its test itself (EndTest) goes on owning it for the rest of the
/// step, so that its final text, save and button refresh still happen.
class RunningTest {
public:
    RunningTest(const TestStepServices& services, TestOwnership& ownership, std::span<const std::int32_t> codes);

    /// True while the test runs, or this step ended it itself.
    bool owned() const;

    // The record.
    InstallationRecord snapshot() const { return services_.record.snapshot(); }
    std::int32_t testStatus(int testIndex) const;
    /// Writes both status sets; nothing once the test was stopped.
    void SetTestStatus(int testIndex, std::int32_t status);
    /// Runs fn(InstallationRecord&) under the record's lock, unless the test was stopped.
    template <typename Fn>
    void UpdateRecord(Fn&& fn) {
        std::lock_guard hold(ownership_.mutex);
        if (!ownedLocked()) return;
        services_.record.update(std::forward<Fn>(fn));
    }
    /// Moves `mode` from one of the test's codes to another (the turn test's set-up to its run).
    bool SwitchMode(std::int32_t code);
    /// The common end: `mode` = 1 while it still holds the test's code. True when this step
    /// ended the test; false when the fitter had stopped it.
    bool EndTest();

    // The screen, in blue; each dropped once the test was stopped.
    void ShowText(const std::string& text);
    void MarkSensor(int sensorNumber, int mark);
    /// Every fitted sensor outlined only.
    void ClearSensorMarkings();
    void ShowTriggerInputs(bool left, bool right, bool reverse);
    void ClearTriggerDisplay() { ShowTriggerInputs(false, false, false); }
    void ShowHeading(bool reverse, double heading);
    void ShowLevelImage(double tilt, double axisA, double axisB);
    void ClearLevelImageArea();
    /// Button captions and enabling; only after this step ended the test.
    void RefreshControls();
    /// Saves the installation file; only after this step ended the test. A failed save shows
    /// its reason in red.
    void SaveInstallationFile();

    // Sounds, time and pauses.
    void PlaySuccessSound();
    void PlayErrorSound();
    /// The PC speaker: a tone of `frequencyHz` for `durationMs`, blocking for its duration;
    /// nothing when the frequency is outside 37 to 32767 Hz or the duration is not positive.
    void Beep(int frequencyHz, int durationMs);
    /// Holds the test thread (and with it the hand-over of the next record).
    void Pause(int milliseconds);
    std::int64_t monotonicMs() const { return services_.clock.monotonicMs(); }

    const TestStepServices& services() const { return services_; }

private:
    bool ownedLocked() const;
    void playSound(const char* fileName);

    const TestStepServices& services_;
    TestOwnership& ownership_;
    std::span<const std::int32_t> codes_;
    bool ended_ = false;
};

}  // namespace oriel
