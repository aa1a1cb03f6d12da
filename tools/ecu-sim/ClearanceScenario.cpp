#include "ClearanceScenario.h"

namespace oriel::sim {

VehicleMoment ClearanceScenario::At(const RecordPosition& position, const ScenarioSetup& setup) const {
    VehicleMoment moment = StandingStill(setup);
    const int sensor = WheelSensor(setup);
    const std::int64_t i = position.index;
    if (variant_ == Variant::Detecting) {
        // The ground at 140 cm: a detection in every record, so the 13th ends the test.
        if (i >= 50) moment.sensors[sensor] = 70;
        return moment;
    }
    // Full lock one way: the wheel at 120 cm for six records; the other way: two detections
    // without a distance. Both count as detections: 8 of the 12 allowed.
    if (i >= 100 && i < 106) moment.sensors[sensor] = 60;
    if (i >= 250 && i < 252) moment.sensors[sensor] = kNoDistance;
    return moment;
}

}  // namespace oriel::sim
