/*
 * Drives the main window's test buttons through the workflow fixture. Each case scripts the
 * answers to the message boxes and issues a button command. It then checks the mode, the in-memory
 * record, the statuses saved in the installation file, the last status message, and the buttons'
 * text and enabled state. The fixture's constructor starts a new installation whose vehicle and
 * sensor data count as passed and whose device is connected. It also records how many boxes the
 * start showed, so that boxesShown returns only the boxes raised by the test itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorkflowFixture.h"
#include "installation/InstallationFileFormat.h"
#include "resources/ControlIds.h"

namespace oriel {
namespace {

class TestCommandTest : public WorkflowFixture {
protected:
    TestCommandTest() {
        // Goes first because it runs dialog.Initialise and creates the installation file that
        // savedStatuses later reads.
        startNewInstallation();
        putVehicle();
        putSensors();
        // Marks the vehicle and sensor data as passed, so the record looks as if both pages are
        // done before any test button is pressed.
        main.record().update([](InstallationRecord& r) {
            r.vehicleDataStatus = TEST_SUCCESS;
            r.sensorDataStatus = TEST_SUCCESS;
        });
        main.state().connected = true;
        // Counted after every set-up step, so any box shown while starting the installation is
        // left out of boxesShown.
        boxesAtStart = boxCount();
    }

    void setStatus(int testIndex, std::int32_t status) {
        // Writes through the session's record update, so the next command sees the status; whether
        // it reaches the file is what savedStatuses checks.
        main.record().update([&](InstallationRecord& r) { r.setTestStatus(testIndex, status); });
    }
    /// The statuses in the saved installation file.
    std::array<std::int32_t, kTestCount> savedStatuses() {
        const auto content = fake.files.file(record().installationFilePath);
        // A missing or unparsable file gives an all-zero array rather than a test failure, so a
        // check against a saved status then fails on its value instead.
        if (!content) return {};
        const auto data = parseInstallationContent(*content);
        return data ? data->storedTestStatus : std::array<std::int32_t, kTestCount>{};
    }
    std::size_t boxCount() const { return fake.dialogs.boxes().size(); }
    /// The boxes shown since the start of the test (the start's own notice left out).
    std::vector<MessageBoxRequest> boxesShown() const {
        const auto all = fake.dialogs.boxes();
        // Relies on the fake's box list only growing, since boxesAtStart is used as an index into
        // it.
        return {all.begin() + static_cast<std::ptrdiff_t>(boxesAtStart), all.end()};
    }

    std::size_t boxesAtStart = 0;
};

TEST_F(TestCommandTest, OkInTheIntroductionStartsTheTest) {
    // One answer for the single introduction box; Ok starts the test with no further question.
    fake.dialogs.answerNextBoxes({MessageResult::Ok});
    command(control::SensorWalkthrough);

    const auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Sensor Walkthrough Test");
    EXPECT_EQ(boxes[0].text,
              "This will check the sensors are in the correct order.\n\nWalk from the front to the back of the vehicle "
              "and place your hand over each sensor.\n\nPlease click \"OK\" to start, or click \"Cancel\" to cancel "
              "the test.");
    EXPECT_EQ(boxes[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(main.state().mode, MODE_SENSOR_WALKTHROUGH);
    EXPECT_EQ(record().testStatus[TEST_INDEX_WALKTHROUGH], TEST_IN_PROGRESS);
    EXPECT_EQ(savedStatuses()[TEST_INDEX_WALKTHROUGH], TEST_IN_PROGRESS);
    EXPECT_EQ(lastStatus(), "Waiting for UDS Data...");
    // While a test runs its own button becomes the stop button and stays enabled, and the other
    // test button is disabled.
    EXPECT_EQ(controls.text(control::SensorWalkthrough), "Stop Test");
    EXPECT_TRUE(controls.isEnabled(control::SensorWalkthrough));
    EXPECT_FALSE(controls.isEnabled(control::TriggersTest));
    EXPECT_FALSE(main.state().modalOpen);
}

TEST_F(TestCommandTest, CancelInTheIntroductionChangesNothing) {
    // Both introductions are cancelled one after the other; afterwards every status in the record
    // must still be zero and the mode idle.
    for (const int button : {control::SensorWalkthrough, control::TriggersTest}) {
        fake.dialogs.answerNextBoxes({MessageResult::Cancel});
        command(button);
    }
    EXPECT_EQ(main.state().mode, MODE_IDLE);
    EXPECT_EQ(record().testStatus, (std::array<std::int32_t, kTestCount>{}));
    EXPECT_FALSE(main.state().modalOpen);
}

TEST_F(TestCommandTest, StopTestEndsTheRunningTestWithItsStatusAndMessage) {
    const struct {
        int button;
        int testIndex;
        std::int32_t mode;
        std::int32_t status;
        const char* message;
    } cases[] = {
        {control::SensorWalkthrough, TEST_INDEX_WALKTHROUGH, MODE_SENSOR_WALKTHROUGH, TEST_SKIPPED,
         "The sensor walk-through test was stopped."},
        {control::TriggersTest, TEST_INDEX_TRIGGERS, MODE_TRIGGERS_TEST, TEST_SKIPPED, "The trigger test was stopped"},
        {control::CalibrateSystem, TEST_INDEX_CALIBRATION, MODE_SYSTEM_CALIBRATION, TEST_SKIPPED,
         "Gyro calibration stopped."},
        {control::SensorClearance, TEST_INDEX_CLEARANCE, MODE_SENSOR_CLEARANCE, TEST_NOT_DONE,
         "The sensor clearance test was stopped"},
        {control::TurnTest, TEST_INDEX_SPEED_AND_TURN, MODE_TURN_TEST_STARTING, TEST_NOT_DONE,
         "The speed and turn test was stopped."},
        {control::TurnTest, TEST_INDEX_SPEED_AND_TURN, MODE_TURN_TEST, TEST_NOT_DONE,
         "The speed and turn test was stopped."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Puts the test straight into its running state, so no introduction box has to be answered
        // before the stop.
        setStatus(c.testIndex, TEST_IN_PROGRESS);
        main.state().mode = c.mode;
        const std::size_t boxesBefore = boxCount();
        // Cleared so that only what the stop itself draws is searched for the level-area fill.
        canvas.clear();
        command(c.button);
        EXPECT_EQ(boxCount(), boxesBefore) << "a stop asks nothing";
        EXPECT_EQ(main.state().mode, MODE_IDLE);
        EXPECT_EQ(record().testStatus[c.testIndex], c.status);
        EXPECT_EQ(savedStatuses()[c.testIndex], c.status);
        EXPECT_EQ(lastStatus(), c.message);
        bool levelAreaCleared = false;
        for (const auto& op : canvas.ops(fakes::CanvasOp::Kind::FillRect)) {
            levelAreaCleared |= op.rect == RectF{100, 158, 230, 220} && op.colour == 0xfff0f0f0;
        }
        // Only the calibration stop fills that rectangle; every other stop must leave it
        // untouched.
        EXPECT_EQ(levelAreaCleared, c.mode == MODE_SYSTEM_CALIBRATION);
    }
}

TEST_F(TestCommandTest, SkippableTestsAskToRunThenToSkip) {
    // The three earlier tests are passed, so clearance is the next step in the chain.
    setStatus(TEST_INDEX_WALKTHROUGH, TEST_SUCCESS);
    setStatus(TEST_INDEX_TRIGGERS, TEST_SUCCESS);
    setStatus(TEST_INDEX_CALIBRATION, TEST_SUCCESS);

    // No, then No: nothing changes.
    fake.dialogs.answerNextBoxes({MessageResult::No, MessageResult::No});
    command(control::SensorClearance);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Sensor Clearance Test");
    EXPECT_EQ(boxes[0].text,
              "This will run a sensor clearance test.\n\nThis test can be skipped. However, it is recommended to run "
              "this test to ensure correct operation of the system.\n\nDo you want to run the test?");
    EXPECT_EQ(boxes[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Question);
    EXPECT_EQ(boxes[1].caption, "Sensor Clearance Test");
    EXPECT_EQ(boxes[1].text,
              "If the test is skipped a note will be made in the installation log.\n\nYou can redo the test at any "
              "time.\n\nDo you want to skip the test?");
    EXPECT_EQ(boxes[1].icon, MessageIcon::Warning);
    EXPECT_EQ(boxes[1].defaultButton, 1);
    EXPECT_EQ(record().testStatus[TEST_INDEX_CLEARANCE], TEST_NOT_DONE);
    // Refreshed by hand because a declined prompt is not relied on to update the controls; ELM
    // must stay disabled while clearance is undecided.
    main.view().RefreshControls();
    EXPECT_FALSE(controls.isEnabled(control::Elm));

    // No, then Yes: skipped at once, saved, and the chain moves on to ELM.
    fake.dialogs.answerNextBoxes({MessageResult::No, MessageResult::Yes});
    command(control::SensorClearance);
    EXPECT_EQ(record().testStatus[TEST_INDEX_CLEARANCE], TEST_SKIPPED);
    EXPECT_EQ(savedStatuses()[TEST_INDEX_CLEARANCE], TEST_SKIPPED);
    // The skip shows on the button's own text as well as in the saved file.
    EXPECT_EQ(controls.text(control::SensorClearance), "Sensor\nClearance\n(SKIPPED)");
    EXPECT_TRUE(controls.isEnabled(control::Elm));
    EXPECT_EQ(main.state().mode, MODE_IDLE);
    EXPECT_FALSE(main.state().modalOpen);
}

TEST_F(TestCommandTest, TheElmButtonOffersItsPromptsAndASkipCounts) {
    setStatus(TEST_INDEX_CLEARANCE, TEST_SKIPPED);
    // Yes leads to ELM's introduction; its Cancel starts nothing.
    fake.dialogs.answerNextBoxes({MessageResult::Yes, MessageResult::Cancel});
    command(control::Elm);
    const auto boxes = fake.dialogs.boxes();
    // rfind with position 0 is a starts-with test; it checks the second-last box for the run
    // question and the last box for the introduction.
    EXPECT_EQ(boxes[boxes.size() - 2].text.rfind("This will run ELM.\n\n", 0), 0u);
    EXPECT_EQ(boxes.back().text.rfind("This test will activate ELM mode", 0), 0u);
    EXPECT_EQ(main.state().mode, MODE_IDLE);

    // No to running and Yes to skipping, the same pair that skipped the clearance.
    fake.dialogs.answerNextBoxes({MessageResult::No, MessageResult::Yes});
    command(control::Elm);
    EXPECT_EQ(savedStatuses()[TEST_INDEX_ELM], TEST_SKIPPED);
    EXPECT_EQ(controls.text(control::Elm), "ELM\n(SKIPPED)");
    EXPECT_TRUE(controls.isEnabled(control::TurnTest));
}

}  // namespace
}  // namespace oriel
