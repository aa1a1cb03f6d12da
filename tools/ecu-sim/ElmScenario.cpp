#include "ElmScenario.h"

namespace oriel::sim {

VehicleMoment ElmScenario::At(const RecordPosition& position, const ScenarioSetup& setup) const {
    VehicleMoment moment = StandingStill(setup);
    // A sensor reading 253 at the run's first record is not among the sensors the run checks;
    // answering later, it makes the answering sensors differ from those at the start.
    if (variant_ == Variant::LateSensor && position.index < 20) moment.sensors[setup.sensorCount - 1] = kNoDistance;
    const int restart = position.udsRestarts;
    if (restart == 0 || position.sinceUdsOn > 2) return moment;

    // The run captures three readings in the window 140 to 182 from every sensor: the first
    // position, the second, then the counter, which must be 140 + restart - 1.
    std::int32_t reading = kElmFirstCounter + restart - 1;
    if (variant_ == Variant::CounterOff && restart == setup.elmCounterOffAt) ++reading;
    if (position.sinceUdsOn == 0) reading = kElmFirstPosition;
    if (position.sinceUdsOn == 1) reading = kElmSecondPosition;
    for (int k = 0; k < setup.sensorCount; ++k) moment.sensors[k] = reading;
    return moment;
}

bool ElmScenario::ElmActivatedAfter(int udsRestarts) const {
    return variant_ == Variant::Passing && udsRestarts >= kElmRestarts;
}

std::string ElmData(int sensorCount) {
    std::string data(32, '\xff');
    for (int k = 0; k < sensorCount; ++k) {
        data[k] = static_cast<char>(kElmFirstPosition);
        data[16 + k] = static_cast<char>(kElmSecondPosition);
    }
    return data;
}

}  // namespace oriel::sim
