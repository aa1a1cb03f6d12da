#include "WalkthroughScenario.h"

#include <utility>

namespace oriel::sim {

namespace {

/// The readings of one sensor while the hand comes, stays and goes: the test takes a reading
/// below 20 (40 cm) as the hand, so only the middle three count; the others show a distance.
constexpr std::int32_t kHandPass[WalkthroughScenario::kRecordsPerSensor] = {70, 30, 12, 12, 12, 45, kNothingDetected,
                                                                            kNothingDetected};

}  // namespace

VehicleMoment WalkthroughScenario::At(const RecordPosition& position, const ScenarioSetup& setup) const {
    VehicleMoment moment = StandingStill(setup);
    const std::int64_t walked = position.index - kLeadIn;
    if (walked < 0) return moment;
    const std::int64_t place = walked / kRecordsPerSensor;  // 0 = the front sensor
    if (place >= setup.sensorCount) return moment;

    int sensor = static_cast<int>(place);  // index into S1..S16
    if (variant_ == Variant::OutOfOrder && setup.sensorCount >= 2) {
        // The third and fourth sensors swapped (the last two on a shorter row): the test reads
        // the order 1 2 4 3 ... and finds it is not ascending.
        const int first = setup.sensorCount >= 4 ? 2 : setup.sensorCount - 2;
        if (sensor == first) {
            sensor = first + 1;
        } else if (sensor == first + 1) {
            sensor = first;
        }
    }
    moment.sensors[sensor] = kHandPass[walked % kRecordsPerSensor];
    return moment;
}

}  // namespace oriel::sim
