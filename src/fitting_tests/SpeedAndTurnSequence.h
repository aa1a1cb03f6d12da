// The speed and turn test's reckoning: the gyroscope's rest value, the checks of the B7 pulse
// signal, the turn rate and heading, and the prompted sequence (pull away, left, right,
// reverse), as a list of what each record asks of the screen, the speaker and the status.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fitting_tests/CalibrationReading.h"
#include "installation/TestStatus.h"
#include "link/UdsDataRecord.h"

namespace oriel {

/// Set-up records over which the gyroscope's rest value is averaged.
inline constexpr std::uint32_t kTurnSetupRecords = 50;
/// The sequence gives up this long after the set-up.
inline constexpr std::int64_t kTurnTestTimeoutMs = 2400 * 1000;
inline constexpr const char* kTurnSetupText = "Setting up speed and turn test, this will take a few seconds...";

/// The result of the checks of the B7 pulse signal on one record.
struct PulseCheck {
    int errorBits = 0;
    std::string reasons;  ///< each reason with its trailing space, in the order of the checks
    double pulseSpeed = 0;
};

/// Only with a BigT: LittleT against BigT and its limits, and the change of the pulse speed
/// since the previous record (none before a first pulse speed).
PulseCheck checkPulses(double littleT, double bigT, double previousPulseSpeed);

/// The gyroscope axis that measures yaw: the first axis whose calibration factor is not 0.
struct YawAxis {
    float raw = 0;       ///< the axis's signed value, 0 when calibration found no axis
    std::int32_t factor = 0;
};
YawAxis selectYawAxis(const UdsDataRecord& record, const AxisFactors& factors);

/// Degrees per second, positive to the left: factor x trunc(raw - rest) x 490 / 65536.
double turnRate(const YawAxis& axis, float restValue);

/// One thing a record asks for, in the order asked.
struct TurnAction {
    enum class Kind {
        ShowText,     ///< draw `text` in the output area
        PlaySuccess,  ///< "WindowsSuccess.wav"
        PlayError,    ///< "WindowsError.wav"
        Pause,        ///< hold the test thread `milliseconds`
        ShowHeading,  ///< the turn indicator: `reverse`, `heading`
        SetStatus,    ///< the test's status becomes `status`
        EndTest,      ///< clear the trigger display, draw `text`, back to idle, save
    };
    Kind kind = Kind::ShowText;
    std::string text;
    int milliseconds = 0;
    bool reverse = false;
    double heading = 0;
    std::int32_t status = TEST_IN_PROGRESS;
};

/// The state of one run of the test, from the set-up to its end.
class SpeedAndTurnSequence {
public:
    SpeedAndTurnSequence() { reset(); }
    void reset();

    /// One set-up record: its gyroscope value joins the rest average. True once the set-up is
    /// complete; the sequence's time-out counts from `nowMs` then.
    bool setupStep(const UdsDataRecord& record, const AxisFactors& factors, std::int64_t nowMs);
    /// One record of the sequence.
    std::vector<TurnAction> testStep(const UdsDataRecord& record, const AxisFactors& factors, std::int64_t nowMs);

    int step() const { return step_; }
    std::int32_t stepCount() const { return stepCount_; }
    double heading() const { return heading_; }
    std::int32_t status() const { return status_; }

private:
    /// The rules of step 3 (turning right), also applied in step 2 before the turn starts.
    void turnRightRules(double rate, std::string& text, std::vector<TurnAction>& actions);
    void setStatus(std::int32_t status, std::vector<TurnAction>& actions);

    std::uint32_t setupCount_ = 0;
    std::int32_t stepCount_ = 0;
    int step_ = 0;
    double heading_ = 0;
    double previousPulseSpeed_ = 0;
    std::int64_t startMs_ = 0;
    std::uint32_t gyroCount_ = 0;
    float gyroSum_ = 0;
    std::int32_t status_ = TEST_IN_PROGRESS;
};

}  // namespace oriel
