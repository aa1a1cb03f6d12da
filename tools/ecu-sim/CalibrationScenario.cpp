#include "CalibrationScenario.h"

#include <algorithm>

namespace oriel::sim {

VehicleMoment CalibrationScenario::At(const RecordPosition& position, const ScenarioSetup& setup) const {
    VehicleMoment moment = StandingStill(setup);
    switch (variant_) {
        case Variant::Level:
            break;
        case Variant::Tilted:
            moment.tiltDegrees = kTiltDegrees;
            break;
        case Variant::Settling: {
            // 30 tipped records, then 10 records easing level: a reading above 10 degrees sets
            // the count of good readings back to 0, and 60 good ones in a row complete it.
            constexpr std::int64_t kTipped = 30;
            constexpr std::int64_t kEasing = 10;
            const std::int64_t eased = std::clamp<std::int64_t>(position.index - kTipped, 0, kEasing);
            moment.tiltDegrees = kTiltDegrees * static_cast<double>(kEasing - eased) / kEasing;
            break;
        }
    }
    return moment;
}

}  // namespace oriel::sim
