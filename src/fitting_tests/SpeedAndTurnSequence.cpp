/*
 * Turns each data record into a list of TurnActions instead of acting itself. setupStep averages
 * the yaw gyroscope into a rest value and starts the time-out clock. testStep then checks the
 * pulse signal, derives the turn rate and heading, and moves a step machine through pull away,
 * left, straighten, right and reverse. Each status change is kept in status_ and also emitted as a
 * SetStatus action. A status other than in progress closes that record's list with EndTest and
 * clears the set-up sums.
 */
#include "fitting_tests/SpeedAndTurnSequence.h"

#include <cmath>
#include <cstdio>

#include "fitting_tests/ImuValue.h"

namespace oriel {

namespace {

// Marks that no previous pulse speed exists yet, so the first record after reset skips the
// acceleration check.
constexpr double kNoPulseSpeed = 999.0;
constexpr double kMoving = 0.1;          // m/s
constexpr double kTurning = 1.5;         // deg/s
// A rate below this moves Straighten on to TurnRight; it is a looser threshold than kTurning.
constexpr double kStartingRight = -0.5;  // deg/s
constexpr double kTooFast = 90.0;        // deg/s
// The counters are pre-incremented and compared with >, so the 11th qualifying record completes a
// turn.
constexpr std::int32_t kTurnRecords = 10;    // a turn needs more than this many records
constexpr std::int32_t kStartRecords = 6;    // records moving before the left turn is asked for
constexpr std::int32_t kReverseRecords = 5;  // reversing needs more than this many records

enum Step : int { PullAway = 0, TurnLeft = 1, Straighten = 2, TurnRight = 3, Reverse = 4, GivenUp = 99 };

constexpr const char* kTitle = "Speed and turn test:\n\n";
constexpr const char* kStartRight = "Start to turn to the right when ready.\n\n";
constexpr const char* kReverseNow = "Now straighten up, slow down then reverse.\n\n";

// The output goes into a 64-byte buffer, so anything longer is truncated.
std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

TurnAction action(TurnAction::Kind kind) {
    TurnAction made;
    made.kind = kind;
    return made;
}

TurnAction showText(const std::string& text) {
    TurnAction made = action(TurnAction::Kind::ShowText);
    made.text = text;
    return made;
}

TurnAction pause(int milliseconds) {
    TurnAction made = action(TurnAction::Kind::Pause);
    made.milliseconds = milliseconds;
    return made;
}

}  // namespace

PulseCheck checkPulses(double littleT, double bigT, double previousPulseSpeed) {
    PulseCheck check;
    // With no BigT the check is empty: no error bits and a speed of 0, which the caller then keeps
    // as the previous speed.
    if (bigT == 0) return check;
    // Example: LittleT 96000 and BigT 192000 give 96000*225 / 691200 = 31.25.
    check.pulseSpeed = littleT * 225 / (bigT * 3.6);
    if (littleT >= bigT) {
        // Each failing check ORs in its own bit and appends its reason, so several can combine:
        // LittleT 500000 with BigT 400000 gives bits 1|4 = 5.
        check.errorBits |= 1;
        check.reasons += "LittleT > BigT ";
    }
    if (littleT < 48000) {
        check.errorBits |= 2;
        check.reasons += "LittleT too small ";
    }
    if (littleT > 480000) {
        check.errorBits |= 4;
        check.reasons += "LittleT too large ";
    }
    if (previousPulseSpeed != kNoPulseSpeed) {
        const double change = std::fabs(check.pulseSpeed - previousPulseSpeed);
        // The change is per record; 2.0 between two records is reported as 20.0.
        if (change > 1.5) {
            check.errorBits |= 32;
            // Records come ten a second.
            check.reasons += formatted("Detected acceleration (%.1f m/s/s) too large ", change * 10);
        }
    }
    return check;
}

YawAxis selectYawAxis(const UdsDataRecord& record, const AxisFactors& factors) {
    // The axes are tried in x, y, z order; with every factor 0 the axis has raw 0 and factor 0, so
    // the turn rate is 0.
    if (factors.x != 0) return {static_cast<float>(signedImuValue(record.imuGx)), factors.x};
    if (factors.y != 0) return {static_cast<float>(signedImuValue(record.imuGy)), factors.y};
    if (factors.z != 0) return {static_cast<float>(signedImuValue(record.imuGz)), factors.z};
    return {};
}

double turnRate(const YawAxis& axis, float restValue) {
    // The cast truncates toward zero: a raw 1000.7 against a rest of 1000.0 gives 0 counts.
    const auto counts = static_cast<std::int32_t>(axis.raw - restValue);  // toward zero
    // Example: factor 1 and 134 counts give 134*490/65536, about 1.002 deg/s.
    return static_cast<double>(axis.factor) * counts * 490.0 / 65536.0;
}

void SpeedAndTurnSequence::reset() {
    setupCount_ = 0;
    step_ = PullAway;
    stepCount_ = 0;
    heading_ = 0;
    previousPulseSpeed_ = kNoPulseSpeed;
    startMs_ = 0;
    gyroCount_ = 0;
    gyroSum_ = 0;
    status_ = TEST_IN_PROGRESS;
}

bool SpeedAndTurnSequence::setupStep(const UdsDataRecord& record, const AxisFactors& factors, std::int64_t nowMs) {
    gyroCount_++;
    gyroSum_ += selectYawAxis(record, factors).raw;
    setupCount_++;
    // Returns true from the 50th call on; each later call moves startMs_ forward again.
    if (setupCount_ < kTurnSetupRecords) return false;
    startMs_ = nowMs;
    return true;
}

void SpeedAndTurnSequence::setStatus(std::int32_t status, std::vector<TurnAction>& actions) {
    status_ = status;
    TurnAction made = action(TurnAction::Kind::SetStatus);
    made.status = status;
    actions.push_back(made);
}

std::vector<TurnAction> SpeedAndTurnSequence::testStep(const UdsDataRecord& record, const AxisFactors& factors,
                                                      std::int64_t nowMs) {
    std::vector<TurnAction> actions;
    // The rest value is the mean raw value of the set-up records, or 0 when there were none.
    const float rest = gyroCount_ > 0 ? gyroSum_ / static_cast<float>(gyroCount_) : 0.0f;
    std::string text = kTitle;

    const PulseCheck pulses = checkPulses(record.littleT, record.bigT, previousPulseSpeed_);
    // A pulse error sets NOT_DONE; the status is then no longer in progress, so unless the turn
    // rate is too high this same record ends the test.
    if (pulses.errorBits != 0) {
        text += "TEST FAILED - " + pulses.reasons + ".  Please check B7 connection.\n";
        setStatus(TEST_NOT_DONE, actions);
    }
    // Kept even after a pulse error, so the next acceleration check compares against this record's
    // speed.
    previousPulseSpeed_ = pulses.pulseSpeed;

    const double rate = turnRate(selectYawAxis(record, factors), rest);
    if (std::fabs(rate) > kTooFast) {
        // The status is no longer "in progress": a later record ends the test.
        text += "Turn rate too high.";
        actions.push_back(showText(text));
        setStatus(TEST_NOT_DONE, actions);
        actions.push_back(pause(300));
        return actions;
    }

    // Each record stands for a tenth of a second: 20 deg/s over 10 records adds 20 degrees.
    heading_ += rate / 10;
    TurnAction indicator = action(TurnAction::Kind::ShowHeading);
    indicator.reverse = record.reverse != 0;
    indicator.heading = heading_;
    actions.push_back(indicator);

    // Time-out gives up the steps; further down TIMED_OUT becomes NOT_DONE, so this record's list
    // carries two SetStatus actions.
    if (nowMs - startMs_ >= kTurnTestTimeoutMs) {
        setStatus(TEST_TIMED_OUT, actions);
        step_ = GivenUp;
    }

    char count[32];
    std::snprintf(count, sizeof count, "  %02d  ", stepCount_);
    text += count;

    const bool moving = record.speed > kMoving;
    // A record with a pulse error advances no step.
    if (pulses.errorBits == 0) {
        switch (step_) {
            case PullAway:
                // Only moving records count and stopped records don't reset the count, so the 7th
                // moving record starts TurnLeft.
                if (moving && stepCount_ >= kStartRecords) {
                    step_ = TurnLeft;
                    stepCount_ = 0;
                    actions.push_back(action(TurnAction::Kind::PlaySuccess));
                } else {
                    text += "Make a turn to the left.\n\n";
                    if (moving) stepCount_++;
                }
                break;
            case TurnLeft:
                // Rates within 1.5 deg/s either way leave the count as it is; turning right counts
                // down, so 11 right-going records from 0 reach -11 and fail.
                if (rate > kTurning) {
                    if (++stepCount_ > kTurnRecords) {
                        step_ = Straighten;
                        stepCount_ = 0;
                        actions.push_back(action(TurnAction::Kind::PlaySuccess));
                        text += "Left turn complete.\n\nNow turn the vehicle to the right.\n\n";
                        actions.push_back(pause(300));
                    }
                } else if (rate >= -kTurning) {
                    text += stepCount_ == 0 ? "Start to turn to the left when ready.\n\n"
                                            : "Keep turning towards the left.\n\n";
                } else {
                    stepCount_--;
                    text += "  Going right    ";
                    if (stepCount_ < -kTurnRecords) {
                        text += "The vehicle turned right when it should have been going left.\n\n";
                        setStatus(TEST_FAILED, actions);
                    }
                }
                break;
            case Straighten:
                // stepCount_ is zeroed first, so turnRightRules' left branch leaves it at -1 each
                // record and a left turn here can never reach the failure count.
                if (rate > kTurning) {
                    stepCount_ = 0;
                    text += "Straighten up and get ready for a turn to the right.\n\n";
                    turnRightRules(rate, text, actions);
                } else if (rate < kStartingRight) {
                    stepCount_ = 0;
                    text += kStartRight;
                    step_ = TurnRight;
                    actions.push_back(pause(500));
                } else {
                    // For rates from -0.5 to 1.5 deg/s, turnRightRules only adds a prompt and
                    // changes no count.
                    turnRightRules(rate, text, actions);
                }
                break;
            case TurnRight:
                turnRightRules(rate, text, actions);
                break;
            case Reverse:
                // The count starts over whenever the vehicle stops or leaves reverse, so the 6th
                // reversing record in a row passes.
                if (!moving || record.reverse == 0) {
                    text += kReverseNow;
                    stepCount_ = 0;
                } else {
                    text += "Keep reversing the vehicle.\n\n";
                    if (++stepCount_ > kReverseRecords) {
                        actions.push_back(action(TurnAction::Kind::PlaySuccess));
                        stepCount_ = 0;
                        text += "Test passed\n\n";
                        setStatus(TEST_SUCCESS, actions);
                    }
                }
                break;
            default:  // given up
                break;
        }
    }

    // The step's text is shown before the end handling; anything appended or replaced below
    // reaches the screen only through EndTest.
    actions.push_back(showText(text));
    if (status_ == TEST_SUCCESS) {
        text = std::string(kTitle) + "Test passed." + "\n\n\n";
    } else if (status_ == TEST_TIMED_OUT) {
        text += "Test timed out.\n\n";
        setStatus(TEST_NOT_DONE, actions);
        actions.push_back(action(TurnAction::Kind::PlayError));
    } else if (status_ == TEST_FAILED) {
        actions.push_back(action(TurnAction::Kind::PlayError));
    }

    // Any final status ends the test in this same list; only the set-up sums are cleared, and
    // step_ and heading_ wait for reset.
    if (status_ != TEST_IN_PROGRESS) {
        TurnAction end = action(TurnAction::Kind::EndTest);
        end.text = text;
        actions.push_back(end);
        setupCount_ = 0;
        gyroCount_ = 0;
        gyroSum_ = 0;
    }
    return actions;
}

void SpeedAndTurnSequence::turnRightRules(double rate, std::string& text, std::vector<TurnAction>& actions) {
    // Mirror of the left turn: the 11th record turning right by more than 1.5 deg/s moves on to
    // Reverse.
    if (rate < -kTurning) {
        if (++stepCount_ > kTurnRecords) {
            step_ = Reverse;
            stepCount_ = 0;
            actions.push_back(action(TurnAction::Kind::PlaySuccess));
            text += kReverseNow;
        }
    } else if (rate <= kTurning) {
        if (stepCount_ == 0) {
            text += kStartRight;
        } else if (rate < 0) {
            text += "Turn to the right a bit more.\n\n";
        }
    } else {
        // Turning left counts down; from 0, 11 such records reach -11 and fail the test.
        stepCount_--;
        text += "  Going left     ";
        if (stepCount_ < -kTurnRecords) {
            text += "The vehicle turned left when it should have been going right.\n\n";
            setStatus(TEST_FAILED, actions);
        }
    }
}

}  // namespace oriel
