// The simulated ECU's settings: who it says it is, how it streams, which failures it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace oriel::sim {

/// Ways the simulated ECU can misbehave, each switched by an option or a control command.
enum class Failure {
    Silent,       ///< sends nothing at all, answers nothing
    NoHeartbeat,  ///< sends no heartbeats
    Garbage,      ///< puts a line of random bytes between its lines once a second
    Slow,         ///< answers commands only after the slow delay
};

struct SimulatorOptions {
    int port = 9;                 ///< linked as COM<port>
    std::string portsFolder;      ///< "" = <Documents>/Oriel Vantage/Ports
    std::int32_t serialNumber = 1234;
    std::string firmwareVersion = "1.06";
    std::int32_t startCount = 57;
    double linesPerSecond = 10;   ///< live data rate
    int heartbeatMs = 1000;
    int slowMs = 4000;            ///< delay of answers with the "slow" failure
    bool downloadMode = false;    ///< start in download mode (answers "ver" with "DL")
    bool pace = false;            ///< send no faster than 19200 baud
    std::vector<Failure> failures;
};

/// The options, or nothing with `error` set ("" when --help was asked for).
std::optional<SimulatorOptions> ParseOptions(const std::vector<std::string>& arguments, std::string& error);

/// The --help text.
std::string HelpText();

/// "silent", "no-heartbeat", "garbage", "slow".
std::optional<Failure> FailureNamed(const std::string& name);
const char* FailureName(Failure failure);

}  // namespace oriel::sim
