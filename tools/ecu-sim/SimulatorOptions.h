// The simulated ECU's settings: who it says it is, how it streams, which failures it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FailureModes.h"
#include "Mounting.h"

namespace oriel::sim {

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
    int downloadBaud = 19200;     ///< the line's rate in download mode, both ways; 0 = unpaced
    bool pace = false;            ///< send no faster than 19200 baud
    std::string scenario = "idle";
    int sensorCount = 6;          ///< fitted sensors
    Mounting mounting = Mounting::Upright;
    int elmCounterOffAt = 3;      ///< the restart at which elm-counter-off is one off
    bool elmDataFitted = false;   ///< GETELM answers the fitted sensors' positions
    std::vector<FailureSetting> failures;
    int errorLogEntries = 25;     ///< entries of the made-up error log
    std::optional<std::string> errorLog;  ///< the error log's bytes, read from a file
};

/// The options, or nothing with `error` set ("" when --help was asked for).
[[nodiscard]] std::optional<SimulatorOptions> ParseOptions(const std::vector<std::string>& arguments, std::string& error);

/// The --help text.
std::string HelpText();

}  // namespace oriel::sim
