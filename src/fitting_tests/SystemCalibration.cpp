/*
 * Each record's three accelerations become a reading added to the tally. While the tally is
 * incomplete, the step shows the level image and a tone for the tilt. On completion it stores the
 * axis factors and mean accelerations, sets success and ends the test.
 */
#include "fitting_tests/SystemCalibration.h"

#include "fitting_tests/ImuValue.h"
#include "installation/TestStatus.h"

namespace oriel {

void SystemCalibration::Step(const UdsDataRecord& record, RunningTest& test) {
    const CalibrationReading reading = readCalibration(
        signedImuValue(record.imuXlX), signedImuValue(record.imuXlY), signedImuValue(record.imuXlZ));
    const CalibrationProgress progress = tally_.add(reading);
    if (progress.complete) {
        const CalibrationResult& result = progress.result;
        // The result is stored before the status and EndTest; UpdateRecord drops it if the test
        // was stopped.
        test.UpdateRecord([&](InstallationRecord& r) {
            r.levelAxisSignX = result.factors.x;
            r.levelAxisSignY = result.factors.y;
            r.levelAxisSignZ = result.factors.z;
            r.levelAccelX = result.meanX;
            r.levelAccelY = result.meanY;
            r.levelAccelZ = result.meanZ;
        });
    }
    test.ShowText(progress.text);
    // Cleared on every record, so after completion the level area stays empty.
    test.ClearLevelImageArea();
    if (!progress.complete) {
        test.ShowLevelImage(reading.tilt, reading.pitch, reading.roll);
        // A tone sounds only when calibrationTone gives one for this tilt.
        if (const auto tone = calibrationTone(reading.tilt)) test.Beep(tone->frequencyHz, tone->durationMs);
        return;
    }
    test.SetTestStatus(TEST_INDEX_CALIBRATION, TEST_SUCCESS);
    if (!test.EndTest()) return;
    test.RefreshControls();
    test.SaveInstallationFile();
}

}  // namespace oriel
