// The live data the simulated ECU streams: a scenario gives the values at each moment, and
// the line carries them in the ECU's key order.
#pragma once

#include <memory>
#include <string>

#include "link/UdsDataRecord.h"

namespace oriel::sim {

/// Values of the live data over time. Scenarios for the installation tests derive from it.
class LiveDataScenario {
public:
    virtual ~LiveDataScenario() = default;
    /// The record at `seconds` since streaming began; the timestamp is set by the caller.
    virtual UdsDataRecord At(double seconds) = 0;
};

/// A vehicle standing still, nothing near its sensors, the ECU upright.
class StandingVehicle final : public LiveDataScenario {
public:
    UdsDataRecord At(double seconds) override;
};

/// The live data line for a record, ended by a line feed.
std::string FormatLiveLine(const UdsDataRecord& record);

}  // namespace oriel::sim
