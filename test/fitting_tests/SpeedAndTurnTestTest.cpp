/*
 * Runs SpeedAndTurnTest through the shared TestStepFixture, where each record goes through runStep
 * and the fixture's fake screen, sounds, clock and installation record show the outcome. The test
 * starts in MODE_TURN_TEST_STARTING, switches to MODE_TURN_TEST after 50 standing records, and
 * ends at MODE_IDLE with its status stored and the installation saved.
 */
#include "fitting_tests/SpeedAndTurnTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestStepFixture.h"

namespace oriel {
namespace {

constexpr double kLittleT = 100000;

class SpeedAndTurnTestTest : public TestStepFixture {
protected:
    void SetUp() override {
        // Calibrated upright: the z axis carries gravity.
        record.update([](InstallationRecord& r) { r.levelAxisSignZ = -1; });
        turnTest.Reset();
        startTest(6, TEST_INDEX_SPEED_AND_TURN, MODE_TURN_TEST_STARTING);
        codes = {MODE_TURN_TEST_STARTING, MODE_TURN_TEST};
    }
    void step(const UdsDataRecord& uds, int times = 1) {
        for (int i = 0; i < times; ++i) runStep(turnTest, uds);
    }
    /// A record at `speed` m/s turning at `degreesPerSecond` (positive to the left).
    static UdsDataRecord driving(double speed, double degreesPerSecond = 0, bool reverse = false) {
        UdsDataRecord uds;
        uds.speed = speed;
        uds.reverse = reverse ? 1 : 0;
        uds.littleT = kLittleT;
        // Same bigT rule as elsewhere: kLittleT x 62.5 / bigT gives back the speed, and a standing
        // record has bigT 0.
        uds.bigT = speed > 0 ? kLittleT * 62.5 / speed : 0;
        // Here the gyroscope rests at 0 counts: 10 degrees per second gives about -1337.5,
        // truncated to -1337 and stored as 64199.
        const auto counts = static_cast<std::int32_t>(-degreesPerSecond * 65536 / 490);  // factor -1
        uds.imuGz = counts < 0 ? counts + 65536 : counts;
        return uds;
    }

    SpeedAndTurnTest turnTest;
};

TEST_F(SpeedAndTurnTestTest, SetUpThenLeftRightAndReversePasses) {
    // 49 standing records keep the set-up going; the 50th switches the mode.
    step(driving(0), 49);
    EXPECT_EQ(session.mode.load(), MODE_TURN_TEST_STARTING);
    EXPECT_EQ(screen.lastText(), "Setting up speed and turn test, this will take a few seconds...");
    step(driving(0));
    EXPECT_EQ(session.mode.load(), MODE_TURN_TEST);

    step(driving(1.0), 7);
    step(driving(1.0, 10), 11);
    step(driving(1.0, -10), 12);
    step(driving(0.5, 0, true), 5);
    EXPECT_EQ(session.mode.load(), MODE_TURN_TEST);
    // Before the last reversing record the clock has slept 800 ms in all, 300 of it the pause
    // after the left turn.
    EXPECT_EQ(fake.clock.sleptMs(), 300 + 500);
    step(driving(0.5, 0, true));

    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_EQ(status(TEST_INDEX_SPEED_AND_TURN), TEST_SUCCESS);
    EXPECT_EQ(storedStatus(TEST_INDEX_SPEED_AND_TURN), TEST_SUCCESS);
    EXPECT_TRUE(installationSaved());
    EXPECT_EQ(sounds(), std::vector<std::string>(4, "WindowsSuccess.wav"));
    EXPECT_EQ(screen.lastText(), "Speed and turn test:\n\nTest passed.\n\n\n");
    const auto calls = screen.calls();
    ASSERT_GE(calls.size(), 4u);
    // The final screen calls run: last step text, the triggers line, the end text, then a refresh.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()),
              (std::vector<std::string>{
                  "text: Speed and turn test:\n\n  05  Keep reversing the vehicle.\n\nTest passed\n\n",
                  "triggers ---", "text: Speed and turn test:\n\nTest passed.\n\n\n", "refresh"}));
    // The call just before those reports the reversing heading.
    EXPECT_EQ(calls[calls.size() - 5].rfind("heading reverse ", 0), 0u);
}

// A record without a BigT skips the pulse checks but sets the previous pulse speed to 0: the
// next moving record is a jump, the test ends not done and asks for the B7 connection.
TEST_F(SpeedAndTurnTestTest, PulseSpeedJumpAfterARecordWithoutBigTEndsTheTestNotDone) {
    // 50 standing records finish the set-up, and the extra standing one below leaves the previous
    // pulse speed at 0.
    step(driving(0), 50);
    step(driving(0));
    EXPECT_EQ(status(TEST_INDEX_SPEED_AND_TURN), TEST_IN_PROGRESS);
    // Going from 0 to 2 m/s is a 20.0 m/s/s jump, which ends the test as TEST_NOT_DONE.
    step(driving(2.0));
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_EQ(status(TEST_INDEX_SPEED_AND_TURN), TEST_NOT_DONE);
    EXPECT_EQ(screen.lastText(),
              "Speed and turn test:\n\nTEST FAILED - Detected acceleration (20.0 m/s/s) too large .  Please check B7 "
              "connection.\n  00  ");
    EXPECT_TRUE(sounds().empty()) << "a pulse fault plays no sound";
    EXPECT_TRUE(installationSaved());
}

TEST_F(SpeedAndTurnTestTest, TurningTheWrongWayFails) {
    step(driving(0), 50);
    // Eight straight records reach the left-turn step with one success sound, so the right turn
    // that follows is the wrong way.
    step(driving(1.0), 8);
    step(driving(1.0, -10), 11);
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_EQ(status(TEST_INDEX_SPEED_AND_TURN), TEST_FAILED);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"WindowsSuccess.wav", "WindowsError.wav"}));
    EXPECT_NE(screen.lastText().find("The vehicle turned right when it should have been going left.\n\n"),
              std::string::npos);
}

}  // namespace
}  // namespace oriel
