#include "SimulatorOptions.h"

#include <charconv>

namespace oriel::sim {

namespace {

constexpr struct {
    Failure failure;
    const char* name;
} kFailureNames[] = {
    {Failure::Silent, "silent"},
    {Failure::NoHeartbeat, "no-heartbeat"},
    {Failure::Garbage, "garbage"},
    {Failure::Slow, "slow"},
};

template <typename Number>
bool parseNumber(const std::string& text, Number& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

std::optional<Failure> FailureNamed(const std::string& name) {
    for (const auto& entry : kFailureNames) {
        if (name == entry.name) return entry.failure;
    }
    return std::nullopt;
}

const char* FailureName(Failure failure) {
    for (const auto& entry : kFailureNames) {
        if (entry.failure == failure) return entry.name;
    }
    return "?";
}

std::optional<SimulatorOptions> ParseOptions(const std::vector<std::string>& arguments, std::string& error) {
    SimulatorOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h") {
            error.clear();
            return std::nullopt;
        }
        if (option == "--download-mode") {
            options.downloadMode = true;
            continue;
        }
        if (option == "--pace") {
            options.pace = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = "option " + option + " needs a value (see --help)";
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        bool ok = true;
        if (option == "--port") {
            ok = parseNumber(value, options.port) && options.port >= 0 && options.port <= 254;
        } else if (option == "--ports-folder") {
            options.portsFolder = value;
        } else if (option == "--serial") {
            ok = parseNumber(value, options.serialNumber) && options.serialNumber >= 0;
        } else if (option == "--firmware") {
            ok = !value.empty() && value.size() <= 12 && value.find_first_of(",\n") == std::string::npos;
            options.firmwareVersion = value;
        } else if (option == "--start-count") {
            ok = parseNumber(value, options.startCount) && options.startCount >= 0;
        } else if (option == "--rate") {
            ok = parseNumber(value, options.linesPerSecond) && options.linesPerSecond >= 0 &&
                 options.linesPerSecond <= 1000;
        } else if (option == "--heartbeat-ms") {
            ok = parseNumber(value, options.heartbeatMs) && options.heartbeatMs > 0;
        } else if (option == "--slow-ms") {
            ok = parseNumber(value, options.slowMs) && options.slowMs >= 0;
        } else if (option == "--fail") {
            const auto failure = FailureNamed(value);
            ok = failure.has_value();
            if (ok) options.failures.push_back(*failure);
        } else {
            error = "unknown option " + option + " (see --help)";
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value \"" + value + "\" for " + option + " (see --help)";
            return std::nullopt;
        }
    }
    return options;
}

std::string HelpText() {
    return R"(ecu-sim: a simulated algorithm ECU on a pseudo-terminal, for training, demos and tests
without hardware.

It opens a pseudo-terminal, links it as COM<n> in the tool's Ports folder
(<Documents>/Oriel Vantage/Ports/, Documents being the XDG documents folder) and answers
on it as the ECU does. Choose COM<n> in the tool's COM port list (press "Refresh COM Ports"
if it is not there yet) and press Connect. The link is removed when ecu-sim ends.

Usage: ecu-sim [options]
  Start it in a terminal of its own (or in the background) before the tool:
    ecu-sim --port 9 &
    oriel-vantage

Options:
  --port N            link as COM<N>, 0 to 254 (default 9)
  --ports-folder DIR  link in DIR instead of <Documents>/Oriel Vantage/Ports
  --serial N          serial number in the identity line (default 1234)
  --firmware TEXT     firmware version in the identity line (default 1.06)
  --start-count N     start count in the identity line (default 57; 0 = never identified)
  --rate N            live data lines a second after UDSON (default 10)
  --heartbeat-ms N    heartbeat period after HBON (default 1000)
  --download-mode     start in download mode: "ver" is answered "DL"
  --pace              send no faster than a 19200-baud line
  --fail MODE         start with a failure mode (repeatable): silent, no-heartbeat,
                      garbage, slow
  --slow-ms N         delay of every answer in the slow mode (default 4000)
  -h, --help          this text

What it answers:
  ver                 SerialNo::<serial>,Version:<firmware>,StartCount:<count>  (or DL)
  DLMODE              enters download mode; the next "ver" is answered DL
  HBON / HBOFF        heartbeats ("HB") on / off
  UDSON / UDSOFF      live data on / off, each answered ACK
  DAQPAUSE / DAQUNPAUSE  live data paused / resumed
  DAQOFF              live data and heartbeats off

Control channel: one command a line on standard input; each is answered on standard output.
  fail MODE           switch a failure mode on (silent, no-heartbeat, garbage, slow)
  recover MODE|all    switch a failure mode off, or all of them
  slow-ms N           change the slow delay
  status              show the simulator's state
  quit                end the simulator

It prints "ready COM<n> <device>" once the link is in place, and ends on quit, SIGINT or SIGTERM.
)";
}

}  // namespace oriel::sim
