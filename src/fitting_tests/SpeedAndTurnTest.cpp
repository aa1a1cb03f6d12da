/*
 * Drives the sequence from the runner. While mode holds the starting code, each record goes to
 * setupStep, and once that completes, SwitchMode moves mode to the running code. After that, each
 * record's actions are carried out in order through RunningTest, which drops them once the fitter
 * has stopped the test.
 */
#include "fitting_tests/SpeedAndTurnTest.h"

#include "installation/TestStatus.h"
#include "session/Mode.h"

namespace oriel {

void SpeedAndTurnTest::Step(const UdsDataRecord& record, RunningTest& test) {
    // The axis factors are read from the stored calibration on every record.
    const InstallationRecord installation = test.snapshot();
    const AxisFactors factors{installation.levelAxisSignX, installation.levelAxisSignY,
                              installation.levelAxisSignZ};
    if (test.services().session.mode.load() == MODE_TURN_TEST_STARTING) {
        const bool setUp = sequence_.setupStep(record, factors, test.monotonicMs());
        test.ShowText(kTurnSetupText);
        // If the fitter stopped the test meanwhile, the switch fails and mode stays where the stop
        // put it.
        if (setUp) (void)test.SwitchMode(MODE_TURN_TEST);
        return;
    }

    for (const TurnAction& action : sequence_.testStep(record, factors, test.monotonicMs())) {
        switch (action.kind) {
            case TurnAction::Kind::ShowText: test.ShowText(action.text); break;
            case TurnAction::Kind::PlaySuccess: test.PlaySuccessSound(); break;
            case TurnAction::Kind::PlayError: test.PlayErrorSound(); break;
            case TurnAction::Kind::Pause: test.Pause(action.milliseconds); break;
            case TurnAction::Kind::ShowHeading: test.ShowHeading(action.reverse, action.heading); break;
            case TurnAction::Kind::SetStatus: test.SetTestStatus(TEST_INDEX_SPEED_AND_TURN, action.status); break;
            case TurnAction::Kind::EndTest:
                // Once the fitter has stopped the test, the rest of this record's actions are
                // skipped.
                if (!test.EndTest()) return;
                test.ClearTriggerDisplay();
                test.ShowText(action.text);
                test.RefreshControls();
                test.SaveInstallationFile();
                break;
        }
    }
}

}  // namespace oriel
