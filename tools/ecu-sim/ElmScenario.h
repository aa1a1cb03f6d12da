// The ELM scenario: after each UDS restart (UDSOFF, UDSON) the fitted sensors report their
// first ELM position code, their second, then their activation counter, then nothing detected.
#pragma once

#include <cstdint>
#include <string>

#include "LiveDataScenario.h"

namespace oriel::sim {

/// The position codes every fitted sensor reports: 4 x code - 600 cm, so 40 cm and 80 cm.
inline constexpr std::int32_t kElmFirstPosition = 160;
inline constexpr std::int32_t kElmSecondPosition = 170;
/// The activation counter after the first restart; one more after each further restart.
inline constexpr std::int32_t kElmFirstCounter = 140;
/// Restarts of a whole ELM run.
inline constexpr int kElmRestarts = 6;

class ElmScenario final : public LiveDataScenario {
public:
    enum class Variant {
        Passing,     ///< the same sensors answer throughout, the counters follow the restarts
        LateSensor,  ///< the last fitted sensor answers only from record 20: sensors changed
        CounterOff,  ///< the counters are one too high at a chosen restart: environment changed
        NoAck,       ///< "UDSON" is never acknowledged: system not responding
    };
    explicit ElmScenario(Variant variant) : variant_(variant) {}
    VehicleMoment At(const RecordPosition& position, const ScenarioSetup& setup) const override;
    bool AcknowledgesUdsOn() const override { return variant_ != Variant::NoAck; }
    bool ElmActivatedAfter(int udsRestarts) const override;

private:
    Variant variant_;
};

/// The 32 bytes GETELM answers: the first and second position codes of S1 to S16, 0xFF where
/// a sensor has none; with `sensorCount` 0, none at all.
std::string ElmData(int sensorCount);

}  // namespace oriel::sim
