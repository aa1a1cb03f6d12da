// The control channel's commands: an operator or a test switches scenarios and failure modes
// while the simulated ECU runs.
#pragma once

#include <string>

namespace oriel::sim {

class EcuSimulator;

class ControlCommands {
public:
    explicit ControlCommands(EcuSimulator& ecu) : ecu_(ecu) {}
    /// Runs one command line; the reply starts with "ok: " or "error: ".
    std::string Run(const std::string& line);

    /// Every command with what it does, one a line, for the help text.
    static std::string Help();

private:
    EcuSimulator& ecu_;
};

}  // namespace oriel::sim
