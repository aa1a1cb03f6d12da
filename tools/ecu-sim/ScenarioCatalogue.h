// The live-data scenarios by name, for the --scenario option and the control channel.
#pragma once

#include <memory>
#include <string>

#include "LiveDataScenario.h"

namespace oriel::sim {

/// The scenario of this name; nullptr for a name not in the catalogue.
[[nodiscard]] std::unique_ptr<LiveDataScenario> MakeScenario(const std::string& name);

/// Every scenario with what it does, one a line, for the help text.
std::string ScenarioHelp();

}  // namespace oriel::sim
