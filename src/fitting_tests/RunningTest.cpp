/*
 * Lets a test step reach the screen, record, sound and session mode only while the mode is one of
 * the test's codes. The ownership mutex is shared with the stop on the user-interface thread, so
 * each check and its action happen under one lock and a stop cannot fall between them. After
 * EndTest succeeds, ended_ makes the test count as owned. RefreshControls and SaveInstallationFile
 * act only from then on.
 */
#include "fitting_tests/RunningTest.h"

#include <algorithm>

#include "program/SoundEffects.h"
#include "session/Mode.h"

namespace oriel {

namespace {

constexpr int kLowestBeepHz = 37;
constexpr int kHighestBeepHz = 32767;

}  // namespace

RunningTest::RunningTest(const TestStepServices& services, TestOwnership& ownership,
                         std::span<const std::int32_t> codes)
    : services_(services), ownership_(ownership), codes_(codes) {}

bool RunningTest::ownedLocked() const {
    // After EndTest the mode is idle and no longer among codes_, so ended_ keeps the test's
    // closing output working.
    if (ended_) return true;
    const std::int32_t mode = services_.session.mode.load();
    return std::find(codes_.begin(), codes_.end(), mode) != codes_.end();
}

bool RunningTest::owned() const {
    std::lock_guard hold(ownership_.mutex);
    return ownedLocked();
}

std::int32_t RunningTest::testStatus(int testIndex) const {
    return services_.record.read([&](const InstallationRecord& r) { return r.testStatus[testIndex]; });
}

void RunningTest::SetTestStatus(int testIndex, std::int32_t status) {
    UpdateRecord([&](InstallationRecord& r) { r.setTestStatus(testIndex, status); });
}

bool RunningTest::SwitchMode(std::int32_t code) {
    std::lock_guard hold(ownership_.mutex);
    // An ended test may not set a mode again; it returns false even though ownedLocked would say
    // true.
    if (ended_ || !ownedLocked()) return false;
    services_.session.mode = code;
    return true;
}

bool RunningTest::EndTest() {
    std::lock_guard hold(ownership_.mutex);
    // A repeated EndTest returns true and leaves the mode untouched.
    if (ended_) return true;
    // The mode was changed by someone else, such as a stop, and is left as they set it.
    if (!ownedLocked()) return false;
    services_.session.mode = MODE_IDLE;
    ended_ = true;
    return true;
}

void RunningTest::ShowText(const std::string& text) {
    std::lock_guard hold(ownership_.mutex);
    if (ownedLocked()) services_.screen.ShowStatusMessage(false, text);
}

void RunningTest::MarkSensor(int sensorNumber, int mark) {
    std::lock_guard hold(ownership_.mutex);
    if (ownedLocked()) services_.screen.MarkSensor(sensorNumber, mark);
}

void RunningTest::ClearSensorMarkings() {
    // The fitted count is read before the lock is taken; sensors 1 to that count are then cleared.
    const int fitted = snapshot().sensorsInUse();
    std::lock_guard hold(ownership_.mutex);
    if (!ownedLocked()) return;
    for (int sensor = 1; sensor <= fitted; ++sensor) services_.screen.MarkSensor(sensor, SENSOR_MARK_NONE);
}

void RunningTest::ShowTriggerInputs(bool left, bool right, bool reverse) {
    std::lock_guard hold(ownership_.mutex);
    if (ownedLocked()) services_.screen.ShowTriggerInputs(left, right, reverse);
}

void RunningTest::ShowHeading(bool reverse, double heading) {
    std::lock_guard hold(ownership_.mutex);
    if (ownedLocked()) services_.screen.ShowHeading(reverse, heading);
}

void RunningTest::ShowLevelImage(double tilt, double axisA, double axisB) {
    std::lock_guard hold(ownership_.mutex);
    if (ownedLocked()) services_.screen.ShowLevelImage(tilt, axisA, axisB);
}

void RunningTest::ClearLevelImageArea() {
    std::lock_guard hold(ownership_.mutex);
    if (ownedLocked()) services_.screen.ClearLevelImageArea();
}

// The refresh and the save may wait for the user-interface thread (a box), so they run
// without the ownership lock, which the stop takes on that thread.
void RunningTest::RefreshControls() {
    // Does nothing until EndTest has succeeded.
    if (ended_) services_.screen.RefreshControls();
}

void RunningTest::SaveInstallationFile() {
    if (!ended_) return;
    const FileResult saved = services_.installationFiles.saveInstallationFile();
    if (!saved) services_.screen.ShowStatusMessage(true, installationSaveText(saved));
}

void RunningTest::playSound(const char* fileName) {
    // owned() takes and releases the lock itself, so the sound plays without the lock held.
    if (!owned()) return;
    PlaySoundEffect(services_.paths, services_.sound, true, fileName);
}

void RunningTest::PlaySuccessSound() { playSound(kSuccessSound); }
void RunningTest::PlayErrorSound() { playSound(kErrorSound); }

void RunningTest::Beep(int frequencyHz, int durationMs) {
    // Frequencies outside 37 to 32767 Hz and durations of 0 or less are dropped without a sound.
    if (frequencyHz < kLowestBeepHz || frequencyHz > kHighestBeepHz || durationMs <= 0) return;
    services_.sound.playTone(frequencyHz, durationMs);
}

// Blocks the test thread for the whole wait, through the clock's sleepMs.
void RunningTest::Pause(int milliseconds) { services_.clock.sleepMs(milliseconds); }

}  // namespace oriel
