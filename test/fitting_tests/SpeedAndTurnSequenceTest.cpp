/*
 * Exercises SpeedAndTurnSequence directly, without a screen. setupStep is fed 50 standing records,
 * then testStep returns TurnAction values for each record, which describe() turns into strings so
 * whole action sequences can be compared. The tests walk the expected course (pulling away, left
 * turn, right turn, reversing) and the early endings: wrong turn, pulse faults, a speed jump, no
 * calibration, too fast a turn and a timeout. checkPulses is also called on its own to check its
 * reason text.
 */
#include "fitting_tests/SpeedAndTurnSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oriel {
namespace {

// The z axis carries the turn with sign -1, matching moving()'s note that a left turn reads
// negative.
constexpr AxisFactors kUpright{0, 0, -1};
constexpr double kLittleT = 100000;

/// A record at `speed` m/s turning at about `degreesPerSecond` (positive to the left) with
/// the box upright, whose gyroscope rests at 20 counts.
UdsDataRecord moving(double speed, double degreesPerSecond = 0, bool reverse = false) {
    UdsDataRecord record;
    record.speed = speed;
    record.reverse = reverse ? 1 : 0;
    record.littleT = kLittleT;
    // bigT is chosen so that kLittleT x 62.5 / bigT gives back the speed: 1 m/s yields 6,250,000
    // and 2 m/s 3,125,000; a standing record has bigT 0.
    record.bigT = speed > 0 ? kLittleT * 62.5 / speed : 0;
    // The upright box's factor is -1: a left turn reads negative.
    const auto counts = static_cast<std::int32_t>(20 - degreesPerSecond * 65536 / 490);
    // Negative counts wrap into 16 bits: 10 degrees per second gives 20 - 10 x 65536 / 490, about
    // -1317.5, truncated to -1317 and stored as 64219.
    record.imuGz = counts < 0 ? counts + 65536 : counts;
    return record;
}

std::string describe(const TurnAction& action) {
    switch (action.kind) {
        case TurnAction::Kind::ShowText: return "text: " + action.text;
        case TurnAction::Kind::PlaySuccess: return "success";
        case TurnAction::Kind::PlayError: return "error";
        case TurnAction::Kind::Pause: return "pause " + std::to_string(action.milliseconds);
        case TurnAction::Kind::ShowHeading: return "heading";
        case TurnAction::Kind::SetStatus: return "status " + std::to_string(action.status);
        case TurnAction::Kind::EndTest: return "end: " + action.text;
    }
    // Reached only for a kind outside the listed enumerators, since each case returns.
    return "?";
}

/// The set-up over 50 standing records.
SpeedAndTurnSequence setUp(const AxisFactors& factors = kUpright) {
    SpeedAndTurnSequence sequence;
    // The first 49 records must not finish the set-up and the 50th must; nowMs 0 puts the set-up
    // at time zero for the timeout test.
    for (int i = 1; i < 50; ++i) EXPECT_FALSE(sequence.setupStep(moving(0), factors, 0));
    EXPECT_TRUE(sequence.setupStep(moving(0), factors, 0));
    return sequence;
}

/// Every action of `count` records, described.
std::vector<std::string> drive(SpeedAndTurnSequence& sequence, int count, const UdsDataRecord& record,
                               const AxisFactors& factors = kUpright, std::int64_t nowMs = 1000) {
    std::vector<std::string> all;
    for (int i = 0; i < count; ++i) {
        // Every record in one call gets the same nowMs, 1000 by default, so time advances only
        // when a caller passes a later value.
        for (const TurnAction& action : sequence.testStep(record, factors, nowMs)) all.push_back(describe(action));
    }
    return all;
}

bool contains(const std::vector<std::string>& actions, const std::string& wanted) {
    for (const auto& action : actions) {
        if (action.find(wanted) != std::string::npos) return true;
    }
    return false;
}

TEST(SpeedAndTurnSequenceTest, PassesAfterPullingAwayTurningLeftThenRightAndReversing) {
    SpeedAndTurnSequence sequence = setUp();
    EXPECT_TRUE(contains(drive(sequence, 6, moving(1.0)), "Make a turn to the left."));
    // The seventh record at 1 m/s takes the heading, sounds success and moves the sequence to step
    // 1.
    EXPECT_EQ(drive(sequence, 1, moving(1.0)),
              (std::vector<std::string>{"heading", "success", "text: Speed and turn test:\n\n  06  "}));
    EXPECT_EQ(sequence.step(), 1);

    const auto left = drive(sequence, 11, moving(1.0, 10));
    EXPECT_EQ(sequence.step(), 2);
    // The left turn's last four actions: heading taken, success, a 300 ms pause, then the prompt
    // for the right turn.
    EXPECT_EQ(std::vector<std::string>(left.end() - 4, left.end()),
              (std::vector<std::string>{"heading", "success", "pause 300",
                                        "text: Speed and turn test:\n\n  10  Left turn complete.\n\nNow turn "
                                        "the vehicle to the right.\n\n"}));
    EXPECT_GT(sequence.heading(), 10);

    // One record turning right moves straight to step 3, with the counter back at 00.
    EXPECT_EQ(drive(sequence, 1, moving(1.0, -10)).back(),
              "text: Speed and turn test:\n\n  00  Start to turn to the right when ready.\n\n");
    EXPECT_EQ(sequence.step(), 3);
    EXPECT_TRUE(contains(drive(sequence, 11, moving(1.0, -10)), "Now straighten up, slow down then reverse."));
    EXPECT_EQ(sequence.step(), 4);

    EXPECT_TRUE(contains(drive(sequence, 5, moving(0.5, 0, true)), "Keep reversing the vehicle."));
    // The sixth reversing record passes: the status action comes before the final text and the end
    // action.
    EXPECT_EQ(drive(sequence, 1, moving(0.5, 0, true)),
              (std::vector<std::string>{
                  "heading", "success", "status 4",
                  "text: Speed and turn test:\n\n  05  Keep reversing the vehicle.\n\nTest passed\n\n",
                  "end: Speed and turn test:\n\nTest passed.\n\n\n"}));
}

TEST(SpeedAndTurnSequenceTest, FailsWhenTheVehicleTurnsTheWrongWay) {
    SpeedAndTurnSequence sequence = setUp();
    (void)drive(sequence, 8, moving(1.0));
    const auto wrong = drive(sequence, 11, moving(1.0, -10));
    EXPECT_TRUE(contains(wrong, "  Going right    The vehicle turned right when it should have been going left."));
    ASSERT_GE(wrong.size(), 4u);
    // Counting from the end, the failure runs status, text, error sound, then end; substr(6)
    // strips "text: " so the end carries the same text.
    EXPECT_EQ(wrong[wrong.size() - 4], "status 3");
    EXPECT_EQ(wrong[wrong.size() - 2], "error");
    EXPECT_EQ(wrong.back(), "end: " + wrong[wrong.size() - 3].substr(6));
    EXPECT_EQ(sequence.status(), TEST_FAILED);
}

// Each check adds its reason in order with its trailing space; a pulse fault ends the test as
// not done.
TEST(SpeedAndTurnSequenceTest, PulseFaultsListEveryReasonInOrder) {
    // Reasons come in a fixed order, each with a trailing space; with 999.0 as the third argument
    // no acceleration reason appears, with 0.0 it does.
    EXPECT_EQ(checkPulses(500000, 400000, 999.0).reasons, "LittleT > BigT LittleT too large ");
    EXPECT_EQ(checkPulses(40000, 30000, 999.0).reasons, "LittleT > BigT LittleT too small ");
    // 833.3 m/s/s is ten times the jump from 0 to 40000 x 62.5 / 30000, about 83.3 m/s; the later
    // 20.0 is ten times a jump from 0 to 2 m/s.
    EXPECT_EQ(checkPulses(40000, 30000, 0.0).reasons,
              "LittleT > BigT LittleT too small Detected acceleration (833.3 m/s/s) too large ");
    EXPECT_EQ(checkPulses(40000, 0, 999.0).errorBits, 0) << "no BigT: no checks";

    SpeedAndTurnSequence sequence = setUp();
    UdsDataRecord faulty = moving(1.0);
    // bigT stays 6,250,000, so only the too-small littleT reason is expected, and it ends the
    // sequence.
    faulty.littleT = 40000;
    const auto actions = drive(sequence, 1, faulty);
    EXPECT_EQ(actions.front(), "status 0");
    EXPECT_TRUE(contains(actions, "text: Speed and turn test:\n\nTEST FAILED - LittleT too small .  Please check B7 "
                                  "connection.\n  00  "));
    EXPECT_TRUE(contains(actions, "end: "));
}

// A record without a BigT sets the previous pulse speed to 0, so the next moving record is
// an acceleration; the first record after the set-up never is.
TEST(SpeedAndTurnSequenceTest, RecordWithoutBigTMakesTheNextPulseSpeedAJump) {
    SpeedAndTurnSequence first = setUp();
    EXPECT_FALSE(contains(drive(first, 1, moving(2.0)), "acceleration"));

    SpeedAndTurnSequence sequence = setUp();
    // A standing record has no bigT, so no pulse check runs, yet the next 2 m/s record is measured
    // from 0 and fails.
    EXPECT_FALSE(contains(drive(sequence, 1, moving(0)), "TEST FAILED"));
    EXPECT_TRUE(contains(drive(sequence, 1, moving(2.0)), "Detected acceleration (20.0 m/s/s) too large "));
    EXPECT_EQ(sequence.status(), TEST_NOT_DONE);
}

TEST(SpeedAndTurnSequenceTest, WithoutCalibrationTheTurnIsNeverSeen) {
    // All-zero factors give no turn rate, so even 30 degrees per second leaves the heading at 0
    // and step 1 still waits for a left turn.
    const AxisFactors none{};
    SpeedAndTurnSequence sequence = setUp(none);
    (void)drive(sequence, 8, moving(1.0, 0), none);
    ASSERT_EQ(sequence.step(), 1);
    EXPECT_TRUE(contains(drive(sequence, 50, moving(1.0, 30), none), "Start to turn to the left when ready."));
    EXPECT_EQ(sequence.step(), 1);
    EXPECT_EQ(sequence.heading(), 0);
}

TEST(SpeedAndTurnSequenceTest, TooFastATurnEndsTheTestAtTheNextRecord) {
    SpeedAndTurnSequence sequence = setUp();
    // The too-fast turn shows its text, sets the status and pauses, but the end action comes only
    // with the next record.
    EXPECT_EQ(drive(sequence, 1, moving(1.0, 100)),
              (std::vector<std::string>{"text: Speed and turn test:\n\nTurn rate too high.", "status 0",
                                        "pause 300"}));
    EXPECT_TRUE(contains(drive(sequence, 1, moving(1.0)), "end: "));
}

TEST(SpeedAndTurnSequenceTest, GivesUp2400SecondsAfterTheSetUp) {
    SpeedAndTurnSequence sequence = setUp();
    // The set-up ran at time 0, so 2,399,999 ms passes quietly and 2,400,000 ms times out.
    EXPECT_FALSE(contains(drive(sequence, 1, moving(0), kUpright, 2'399'999), "status"));
    const auto late = drive(sequence, 1, moving(0), kUpright, 2'400'000);
    EXPECT_EQ(late, (std::vector<std::string>{"heading", "status 2", "text: Speed and turn test:\n\n  00  ",
                                              "status 0", "error",
                                              "end: Speed and turn test:\n\n  00  Test timed out.\n\n"}));
}

}  // namespace
}  // namespace oriel
