#include "TriggersScenario.h"

namespace oriel::sim {

VehicleMoment TriggersScenario::At(const RecordPosition& position, const ScenarioSetup& setup) const {
    VehicleMoment moment = StandingStill(setup);
    // Each input is held for ten records between ten quiet ones. The test wants three
    // consecutive records of the expected input alone, tolerates the previous input still on,
    // and passes three records after reverse, whatever they show.
    const std::int64_t slot = position.index / 10;
    const bool wrongOrder = variant_ == Variant::WrongOrder;
    switch (slot) {
        case 1:
            (wrongOrder ? moment.right : moment.left) = true;
            break;
        case 3:
            (wrongOrder ? moment.left : moment.right) = true;
            break;
        case 5:
            moment.reverse = true;
            break;
        default:
            break;
    }
    return moment;
}

}  // namespace oriel::sim
