/*
 * Defines the fixed start-and-stop descriptions of the six test buttons. Each one is built once as
 * a function-local static and returned by const reference, so every caller shares one object for
 * the life of the program. An entry pairs a test index with the `mode` codes seen while the test
 * runs, the words of its introduction box, and the status and message used when it is stopped.
 * Only the clearance, ELM and turn entries set skipTitle and runPhrase; the other three leave them
 * null. The shared closing paragraph is joined on by string-literal concatenation, and the macro
 * is undefined at the end of the file.
 */
#include "ui/TestIntroductions.h"

#include "installation/TestStatus.h"
#include "session/Mode.h"

namespace oriel {

// The last paragraph of every introduction box.
#define START_OR_CANCEL "Please click \"OK\" to start, or click \"Cancel\" to cancel the test."

// The walkthrough, triggers and calibration tests record TEST_SKIPPED when stopped, while the
// three skippable tests record TEST_NOT_DONE.
const TestIntroduction& walkthroughIntroduction() {
    // Designated initialisers must follow the field order of TestIntroduction. Fields not named
    // keep their defaults, so here skipTitle and runPhrase stay null and stopClearsLevelImage
    // stays false.
    static const TestIntroduction intro{
        .testIndex = TEST_INDEX_WALKTHROUGH,
        .codes = {MODE_SENSOR_WALKTHROUGH},
        .introCaption = "Sensor Walkthrough Test",
        .introText = "This will check the sensors are in the correct order.\n\nWalk from the front to the back of the "
                     "vehicle and place your hand over each sensor.\n\n" START_OR_CANCEL,
        .stopStatus = TEST_SKIPPED,
        .stopMessage = "The sensor walk-through test was stopped.",
        .featureName = "The sensor walkthrough",
    };
    return intro;
}

// Like the walkthrough, this entry has a single mode code and no run-or-skip prompt, and it
// records TEST_SKIPPED when stopped.
const TestIntroduction& triggersIntroduction() {
    static const TestIntroduction intro{
        .testIndex = TEST_INDEX_TRIGGERS,
        .codes = {MODE_TRIGGERS_TEST},
        .introCaption = "Triggers Test",
        .introText = "This will test the connection to the left, right and reverse indicators.\n\nYou will be prompted "
                     "to indicate left, then right, then put the vehicle into reverse gear. An incorrect sequence will "
                     "cause the test to fail.\n\n" START_OR_CANCEL,
        .stopStatus = TEST_SKIPPED,
        .stopMessage = "The trigger test was stopped",
        .featureName = "The triggers test",
    };
    return intro;
}

// This is the only entry that sets stopClearsLevelImage, so stopping calibration also clears the
// upright-box image area after the stop message.
const TestIntroduction& calibrationIntroduction() {
    static const TestIntroduction intro{
        .testIndex = TEST_INDEX_CALIBRATION,
        .codes = {MODE_SYSTEM_CALIBRATION},
        .introCaption = "System Calibration",
        .introText = "This will test the algorithm ECU is in an upright position. One of the six sides of the box must "
                     "be facing upwards.\n\nThe image will be green when the unit is positioned correctly and red when "
                     "it is not.\n\nPlease ensure the ECU is in its final position, and that the vehicle is stationary "
                     "and on reasonably level ground before starting this test.\n\n" START_OR_CANCEL,
        .stopStatus = TEST_SKIPPED,
        .stopMessage = "Gyro calibration stopped.",
        .stopClearsLevelImage = true,
        .featureName = "System calibration",
    };
    return intro;
}

// This is the first entry with a skipTitle and runPhrase. The phrase is worded to follow "This
// will run " in the run question, which gives "This will run a sensor clearance test.".
const TestIntroduction& clearanceIntroduction() {
    static const TestIntroduction intro{
        .testIndex = TEST_INDEX_CLEARANCE,
        .codes = {MODE_SENSOR_CLEARANCE},
        .skipTitle = "Sensor Clearance Test",
        .runPhrase = "a sensor clearance test",
        .introCaption = "Sensor Clearance Test",
        .introText = "This test will check if the sensors are detecting the ground or any other object within the "
                     "field of view of the sensors.\n\nPlease ensure the area at the side of the vehicle is clear of "
                     "any foreign objects. There should be a 3 metre space out from the side of the vehicle 2 metres "
                     "forward of the front sensor and 2 metres back of the back sensor.\n\nThis test will also check "
                     "for wheel detection. If possible, please turn the steering wheel full lock both ways during the "
                     "test.\n\nThe test will take about 40 seconds.\n\n" START_OR_CANCEL,
        .stopStatus = TEST_NOT_DONE,
        .stopMessage = "The sensor clearance test was stopped",
        .featureName = "The sensor clearance test",
    };
    return intro;
}

// The skip title, run phrase and caption are all "ELM", so the run question reads "This will run
// ELM.".
const TestIntroduction& elmIntroduction() {
    static const TestIntroduction intro{
        .testIndex = TEST_INDEX_ELM,
        .codes = {MODE_ELM_RUN},
        .skipTitle = "ELM",
        .runPhrase = "ELM",
        .introCaption = "ELM",
        .introText = "This test will activate ELM mode on all connected sensors.\n\nPlease ensure the area at the side "
                     "of the vehicle is clear of any foreign objects. There should be a clear 3 metre space out from "
                     "the side of the vehicle, 2 metres forward from the front sensor and 2 metres back from the back "
                     "sensor.\n\nThe test will take about 60 seconds.\n\n" START_OR_CANCEL,
        .stopStatus = TEST_NOT_DONE,
        .stopMessage = "ELM mode ended.",
        .featureName = "The ELM test",
    };
    return intro;
}

// This is the only entry with two codes. MODE_TURN_TEST_STARTING comes first because it is the one
// the start sets, and MODE_TURN_TEST follows as the second value that also counts as running.
const TestIntroduction& turnTestIntroduction() {
    static const TestIntroduction intro{
        .testIndex = TEST_INDEX_SPEED_AND_TURN,
        .codes = {MODE_TURN_TEST_STARTING, MODE_TURN_TEST},
        .skipTitle = "Turn Test",
        .runPhrase = "a turn test",
        .introCaption = "Turn Test",
        .introText =
            "This test will confirm that the correct B7 signal is connected to the ECU and that the system correctly "
            "determines whether the vehicle is turning left or right.\n\nThis test can be performed in a short space of "
            "a few metres.\n\nTurn slowly to the left on full lock for a second then stop. Then, turn slowly to the "
            "right on full lock for a second then stop. Finally, reverse slowly for a second.\n\nIf only the driver is "
            "completing this test, please do not look at the laptop while the test is in progress, instead listen out "
            "for the Windows success sounds to move on to the next part of the test.\n\nPlease ensure it is safe to "
            "move the vehicle before starting the test. The operator must still concentrate on operating the vehicle, "
            "obeying traffic and local regulations and continuing to use their own training, senses, and other vehicle "
            "aids, such as mirrors, as if the system were not in place. Nothing removes the responsibility of the "
            "operator to operate the vehicle in a proper and lawful manner.\n\n" START_OR_CANCEL,
        .stopStatus = TEST_NOT_DONE,
        .stopMessage = "The speed and turn test was stopped.",
        .featureName = "The speed and turn test",
    };
    return intro;
}

#undef START_OR_CANCEL

}  // namespace oriel
