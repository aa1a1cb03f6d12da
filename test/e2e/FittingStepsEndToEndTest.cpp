// The system calibration, the sensor clearance test and the speed and turn test on ecu-sim's
// scenarios through the real link, started from their buttons: each passes against its
// scenario and ends as its failing variant makes it, with the status in the saved file.
#include <gtest/gtest.h>

#include <string>

#include "InstallationTestsFixture.h"
#include "view/TestButtonRules.h"

namespace oriel {
namespace {

using namespace std::chrono_literals;

class FittingStepsEndToEndTest : public InstallationTestsFixture {
protected:
    std::int32_t status(int testIndex) const {
        return record.read([&](const InstallationRecord& r) { return r.testStatus[testIndex]; });
    }
    std::optional<InstallationFileData> savedFile() {
        const auto content = fake.files.file(record.snapshot().installationFilePath);
        return content ? parseInstallationContent(*content) : std::nullopt;
    }
    /// What RefreshControls puts on the button of test `testIndex`, in the chain's order.
    std::string buttonCaption(std::size_t button) const {
        const auto state = testControlsState(record.snapshot(), session.mode.load(), session.connected.load());
        return state.buttons[button].caption.value_or("(unchanged)");
    }
    /// Records the test thread has taken since `from` reach `count`.
    bool recordsPass(std::uint64_t from, std::uint64_t count) {
        return waitFor([&] { return testRunner.recordsTaken() >= from + count; }, 10s);
    }

    static constexpr std::initializer_list<MessageResult> kRunIt{MessageResult::Yes, MessageResult::Ok};
};

// The box lying on its side completes with the x axis carrying gravity; a box tipped beyond
// 10 degrees never completes, and the fitter's stop leaves the calibration skipped.
TEST_F(FittingStepsEndToEndTest, CalibrationCompletesOnItsSideAndATiltedBoxOnlyEndsByTheStop) {
    connect();
    startTest(&TestCommands::CalibrateSystem, "calibration-side");
    ASSERT_TRUE(testEnds());
    EXPECT_EQ(status(TEST_INDEX_CALIBRATION), TEST_SUCCESS);
    auto saved = savedFile();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->storedTestStatus[TEST_INDEX_CALIBRATION], TEST_SUCCESS);
    ASSERT_TRUE(saved->levelAccelX);
    EXPECT_NEAR(*saved->levelAccelX, 10.0, 0.5);
    EXPECT_EQ(record.snapshot().levelAxisSignX, -1);
    EXPECT_NE(testScreen.lastText().find("Consecutive good readings 60 / 60  SYSTEM INITIALISED"), std::string::npos);

    startTest(&TestCommands::CalibrateSystem, "calibration-tilted");
    ASSERT_TRUE(recordsPass(testRunner.recordsTaken(), 100));
    EXPECT_EQ(session.mode.load(), MODE_SYSTEM_CALIBRATION);
    EXPECT_NE(testScreen.lastText().find("Consecutive good readings 00 / 60"), std::string::npos);
    commands.CalibrateSystem();
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_EQ(savedStatus(TEST_INDEX_CALIBRATION), TEST_SKIPPED);
}

// The wheel seen in 8 of 400 records passes.
TEST_F(FittingStepsEndToEndTest, ClearancePassesWithTheWheelSeenRarely) {
    connect("100");
    startTest(&TestCommands::SensorClearance, "clearance", kRunIt);
    ASSERT_TRUE(testEnds(30s));
    EXPECT_EQ(savedStatus(TEST_INDEX_CLEARANCE), TEST_SUCCESS);
    EXPECT_NE(testScreen.lastText().find("Sensor3:\tDetections:  \t8\t\t"), std::string::npos);
    EXPECT_EQ(testScreen.lastText().substr(testScreen.lastText().size() - 30), "\nSensor clearance test passed.");
    const auto saved = savedFile();
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->clearanceResult[0], 254.0f);
    EXPECT_FLOAT_EQ(saved->clearanceResult[6], 253.0f) << "not fitted";
}

// A sensor seeing the ground fails the test at its 13th detection and leaves it to be
// repeated. The evaluation's pauses (4.8 s with six sensors) do not lose the ECU. (A simulator
// of its own: the records sent during an earlier evaluation still wait on the line.)
TEST_F(FittingStepsEndToEndTest, ClearanceFailsWhenASensorSeesTheGround) {
    connect("100");
    startTest(&TestCommands::SensorClearance, "clearance-detecting", kRunIt);
    ASSERT_TRUE(testEnds(30s));
    EXPECT_EQ(status(TEST_INDEX_CLEARANCE), TEST_NOT_DONE);
    EXPECT_EQ(savedStatus(TEST_INDEX_CLEARANCE), TEST_NOT_DONE);
    EXPECT_NE(testScreen.lastText().find("Sensor3:\tDetections:  \t13\t\t"), std::string::npos);
    EXPECT_TRUE(session.connected.load());
    for (const auto& caption : boxCaptions()) EXPECT_NE(caption, "ECU Connection Lost");
}

TEST_F(FittingStepsEndToEndTest, SkippingTheClearanceTestShowsSkippedOnItsButton) {
    connect();
    record.update([](InstallationRecord& r) {
        for (int test : {TEST_INDEX_WALKTHROUGH, TEST_INDEX_TRIGGERS, TEST_INDEX_CALIBRATION}) {
            r.setTestStatus(test, TEST_SUCCESS);
        }
    });
    EXPECT_EQ(buttonCaption(3), "Sensor\nClearance");
    fake.dialogs.answerNextBoxes({MessageResult::No, MessageResult::Yes});
    commands.SensorClearance();
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_EQ(savedStatus(TEST_INDEX_CLEARANCE), TEST_SKIPPED);
    EXPECT_EQ(buttonCaption(3), "Sensor\nClearance\n(SKIPPED)");
    EXPECT_EQ(view.calls().back(), "refresh");
}

TEST_F(FittingStepsEndToEndTest, SpeedAndTurnPassesAndFailsTheWrongWayAndOnAB7Fault) {
    record.update([](InstallationRecord& r) { r.levelAxisSignZ = -1; });  // calibrated upright
    connect();
    const struct {
        const char* scenario;
        std::int32_t status;
        const char* text;
    } drives[] = {
        {"speed-turn", TEST_SUCCESS, "Speed and turn test:\n\nTest passed.\n\n\n"},
        {"speed-turn-wrong-way", TEST_FAILED, "The vehicle turned right when it should have been going left.\n\n"},
        {"speed-turn-b7-fault", TEST_NOT_DONE, "TEST FAILED - LittleT too small .  Please check B7 connection.\n"},
    };
    for (const auto& drive : drives) {
        SCOPED_TRACE(drive.scenario);
        startTest(&TestCommands::TurnTest, drive.scenario, kRunIt);
        ASSERT_TRUE(testEnds());
        EXPECT_EQ(status(TEST_INDEX_SPEED_AND_TURN), drive.status);
        EXPECT_EQ(savedStatus(TEST_INDEX_SPEED_AND_TURN), drive.status);
        EXPECT_NE(testScreen.lastText().find(drive.text), std::string::npos) << testScreen.lastText();
    }
}

}  // namespace
}  // namespace oriel
