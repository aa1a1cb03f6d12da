// The sensor walkthrough: a hand passes over each fitted sensor from the front to the back.
#pragma once

#include "LiveDataScenario.h"

namespace oriel::sim {

class WalkthroughScenario final : public LiveDataScenario {
public:
    enum class Variant {
        InOrder,     ///< the sensors see the hand in ascending order: the test passes
        OutOfOrder,  ///< two sensors were programmed with each other's number: it fails
    };
    explicit WalkthroughScenario(Variant variant) : variant_(variant) {}
    VehicleMoment At(const RecordPosition& position, const ScenarioSetup& setup) const override;

    /// Records before the first sensor, and records the hand spends at each sensor.
    static constexpr int kLeadIn = 10;
    static constexpr int kRecordsPerSensor = 8;

private:
    Variant variant_;
};

}  // namespace oriel::sim
