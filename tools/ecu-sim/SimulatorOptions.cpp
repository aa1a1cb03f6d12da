/*
 * Turns the command-line arguments into SimulatorOptions, starting from the defaults in the
 * struct. Flags without a value (--help, --download-mode, --pace) are handled inline. Every other
 * option is looked up in a table of handlers, each of which parses its value, writes it into the
 * options and reports whether the value was acceptable. The first unknown option, missing value or
 * refused value stops parsing with an error message.
 */
#include "SimulatorOptions.h"

#include <charconv>
#include <functional>

#include "ErrorLog.h"
#include "FirmwareHeader.h"
#include "ScenarioCatalogue.h"

namespace oriel::sim {

namespace {

// std::from_chars must consume the whole text. "12x", "" and " 12" fail, and a value that does not
// fit the type fails through its error code.
template <typename Number>
bool parseNumber(const std::string& text, Number& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Bounds are inclusive, and the value is parsed into a temporary so the option keeps its earlier
// value when refused. For example, --port 254 is accepted and --port 255 is refused.
template <typename Number>
bool parseInRange(const std::string& text, Number& value, Number low, Number high) {
    Number parsed{};
    if (!parseNumber(text, parsed) || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

/// An option that takes a value: true when the value was good.
using ValueOption = std::function<bool(const std::string& value, SimulatorOptions& options)>;

// Built once on first use, with one handler per value option.
const std::vector<std::pair<std::string, ValueOption>>& valueOptions() {
    static const std::vector<std::pair<std::string, ValueOption>> options{
        {"--port", [](const std::string& v, SimulatorOptions& o) { return parseInRange(v, o.port, 0, 254); }},
        {"--ports-folder",
         [](const std::string& v, SimulatorOptions& o) {
             // An empty folder is refused.
             o.portsFolder = v;
             return !v.empty();
         }},
        {"--serial",
         [](const std::string& v, SimulatorOptions& o) {
             // The value must lie between 0 and INT32_MAX, so negative serial numbers are refused.
             return parseInRange<std::int32_t>(v, o.serialNumber, 0, INT32_MAX);
         }},
        {"--firmware",
         [](const std::string& v, SimulatorOptions& o) {
             o.firmwareVersion = v;
             // The version must be 1 to 12 characters long and contain no comma or line feed.
             return !v.empty() && v.size() <= 12 && v.find_first_of(",\n") == std::string::npos;
         }},
        {"--older-than",
         [](const std::string& v, SimulatorOptions& o) {
             // firmwareVersion changes only when ReadImageVersion yields a version for the value
             // and VersionBelow yields one from that. Otherwise the value is refused.
             const auto version = ReadImageVersion(v);
             const auto older = version ? VersionBelow(*version) : std::nullopt;
             if (older) o.firmwareVersion = *older;
             return older.has_value();
         }},
        {"--download-baud",
         [](const std::string& v, SimulatorOptions& o) { return parseInRange(v, o.downloadBaud, 0, 1000000); }},
        {"--start-count",
         [](const std::string& v, SimulatorOptions& o) {
             return parseInRange<std::int32_t>(v, o.startCount, 0, INT32_MAX);
         }},
        {"--rate",
         [](const std::string& v, SimulatorOptions& o) { return parseInRange(v, o.linesPerSecond, 0.0, 1000.0); }},
        {"--heartbeat-ms",
         [](const std::string& v, SimulatorOptions& o) { return parseInRange(v, o.heartbeatMs, 1, 3600000); }},
        {"--slow-ms",
         [](const std::string& v, SimulatorOptions& o) { return parseInRange(v, o.slowMs, 0, 3600000); }},
        {"--fail",
         [](const std::string& v, SimulatorOptions& o) {
             // --fail may be given several times; each good value is appended, so the failures
             // accumulate.
             const auto failure = ParseFailure(v);
             if (failure) o.failures.push_back(*failure);
             return failure.has_value();
         }},
        {"--scenario",
         [](const std::string& v, SimulatorOptions& o) {
             // Validates the name by building the scenario once and discarding it.
             o.scenario = v;
             return MakeScenario(v) != nullptr;
         }},
        {"--sensors", [](const std::string& v, SimulatorOptions& o) { return parseInRange(v, o.sensorCount, 1, 16); }},
        {"--error-log",
         [](const std::string& v, SimulatorOptions& o) {
             // The upper bound is kMostErrorLogEntries; 0 is allowed.
             return parseInRange(v, o.errorLogEntries, 0, kMostErrorLogEntries);
         }},
        {"--error-log-file",
         [](const std::string& v, SimulatorOptions& o) {
             // The optional is replaced by whatever ReadErrorLogFile returns; an empty result
             // refuses the value.
             o.errorLog = ReadErrorLogFile(v);
             return o.errorLog.has_value();
         }},
        {"--elm-counter-off-at",
         [](const std::string& v, SimulatorOptions& o) { return parseInRange(v, o.elmCounterOffAt, 1, 5); }},
        {"--elm-data",
         [](const std::string& v, SimulatorOptions& o) {
             // Only "fitted" and "none" are accepted.
             o.elmDataFitted = v == "fitted";
             return v == "fitted" || v == "none";
         }},
        {"--mounting",
         [](const std::string& v, SimulatorOptions& o) {
             const auto mounting = MountingNamed(v);
             if (mounting) o.mounting = *mounting;
             return mounting.has_value();
         }},
    };
    return options;
}

}  // namespace

// Walks the arguments left to right, so a repeated option overwrites the earlier value, apart from
// --fail, which appends. For example, "--port 12 --pace" gives port 12 with pacing on. An error in
// an earlier argument is reported before a later --help is reached.
std::optional<SimulatorOptions> ParseOptions(const std::vector<std::string>& arguments, std::string& error) {
    SimulatorOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // --help returns at once with an empty error, which the caller takes as a request for the
        // help text; any arguments after it are not examined.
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
        const ValueOption* handler = nullptr;
        for (const auto& [name, parse] : valueOptions()) {
            if (name == option) handler = &parse;
        }
        if (!handler) {
            error = "unknown option " + option + " (see --help)";
            return std::nullopt;
        }
        // The option was the last argument, so it has no value.
        if (i + 1 >= arguments.size()) {
            error = "option " + option + " needs a value (see --help)";
            return std::nullopt;
        }
        // The pre-increment consumes the value so it is never read as an option. For example,
        // "--scenario --pace" takes "--pace" as the scenario name and is refused.
        const std::string& value = arguments[++i];
        if (!(*handler)(value, options)) {
            error = "bad value \"" + value + "\" for " + option + " (see --help)";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace oriel::sim
