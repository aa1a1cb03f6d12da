// The interface of a live-data scenario: the vehicle at each record, counted in records so
// that a scenario restarted with an installation test steps in time with it.
#pragma once

#include <optional>

#include "Mounting.h"
#include "VehicleMoment.h"

namespace oriel::sim {

class LiveDataScenario {
public:
    virtual ~LiveDataScenario() = default;
    /// The vehicle at this record.
    virtual VehicleMoment At(const RecordPosition& position, const ScenarioSetup& setup) const = 0;
    /// The mounting the scenario puts the ECU in when it starts; nothing keeps the current one.
    virtual std::optional<Mounting> MountingAtStart() const { return std::nullopt; }
    /// Whether "UDSON" is acknowledged while the scenario runs.
    virtual bool AcknowledgesUdsOn() const { return true; }
    /// Whether the sensors hold ELM positions once UDS output has been restarted this often.
    virtual bool ElmActivatedAfter(int /*udsRestarts*/) const { return false; }
};

}  // namespace oriel::sim
