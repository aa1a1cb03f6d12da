// The triggers test: the left indicator, the right indicator and reverse gear, one after another.
#pragma once

#include "LiveDataScenario.h"

namespace oriel::sim {

class TriggersScenario final : public LiveDataScenario {
public:
    enum class Variant {
        LeftRightReverse,  ///< the order the test asks for: it passes
        WrongOrder,        ///< right first: it fails, having expected the left trigger
    };
    explicit TriggersScenario(Variant variant) : variant_(variant) {}
    VehicleMoment At(const RecordPosition& position, const ScenarioSetup& setup) const override;

private:
    Variant variant_;
};

}  // namespace oriel::sim
