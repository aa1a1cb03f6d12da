#include "SpeedAndTurnScenario.h"

namespace oriel::sim {

namespace {

/// A stretch of the drive: its length in records, the speed at its first and last record
/// (linear between), the turn rate and the gear.
struct Stretch {
    int records;
    double speedFrom;
    double speedTo;
    double yawRate;
    bool reverse;
};

// The test first averages the gyroscope over 50 standing records, then wants 7 records above
// 0.1 m/s, 11 records turning left above 1.5 deg/s, 11 turning right below -1.5 deg/s, and 6
// records reversing above 0.1 m/s. The pulse speed must not change by more than 1.5 m/s from
// one record to the next, so the speed ramps in steps of 0.2.
constexpr double kLeft = SpeedAndTurnScenario::kTurnRate;
constexpr double kRight = -SpeedAndTurnScenario::kTurnRate;
constexpr Stretch kDrive[] = {
    {60, 0, 0, 0, false},      // standing: the set-up phase and the first prompt
    {5, 0.2, 1.0, 0, false},   // pulling away
    {15, 1.0, 1.0, 0, false},  // straight on
    {20, 1.0, 1.0, kLeft, false},
    {10, 1.0, 1.0, 0, false},  // straightening
    {20, 1.0, 1.0, kRight, false},
    {5, 1.0, 0.2, 0, false},   // slowing down
    {5, 0, 0, 0, false},       // stopped
    {15, 0.2, 0.6, 0, true},   // reversing
};

}  // namespace

VehicleMoment SpeedAndTurnScenario::At(const RecordPosition& position, const ScenarioSetup& setup) const {
    VehicleMoment moment = StandingStill(setup);
    std::int64_t i = position.index;
    for (const Stretch& stretch : kDrive) {
        if (i >= stretch.records) {
            i -= stretch.records;
            continue;
        }
        const double share = stretch.records > 1 ? static_cast<double>(i) / (stretch.records - 1) : 0.0;
        moment.speed = stretch.speedFrom + (stretch.speedTo - stretch.speedFrom) * share;
        moment.yawRate = stretch.yawRate;
        // Turning right when asked to turn left: 11 such records fail the test.
        if (variant_ == Variant::WrongWay && stretch.yawRate == kLeft) moment.yawRate = kRight;
        moment.reverse = stretch.reverse;
        moment.b7Fault = variant_ == Variant::B7Fault;
        return moment;
    }
    return moment;  // standing after the drive
}

}  // namespace oriel::sim
