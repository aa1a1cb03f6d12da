/*
 * Interprets control lines for the ECU simulator: Run splits a line into a command word and one
 * argument, looks the word up in a static command table and calls its handler on the simulator,
 * returning a reply starting "ok:" or "error:". Handlers reach the simulator's stream, store,
 * failure modes and options. Help prints the same table, so adding an entry makes it both runnable
 * and listed.
 */
#include "ControlCommands.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <sstream>
#include <vector>

#include "EcuSimulator.h"
#include "ElmScenario.h"
#include "ErrorLog.h"
#include "ScenarioCatalogue.h"

namespace oriel::sim {

namespace {

using Handler = std::function<std::string(EcuSimulator& ecu, const std::string& argument)>;

// usage is empty for commands without an argument, and Help leaves out the space in that case.
struct Command {
    const char* name;
    const char* usage;
    const char* help;
    Handler run;
};

// The whole text must parse and lie within low..high; "12x" fails because from_chars stops at "x",
// and an empty text, a leading space or "+" also fail. On failure value is left untouched.
bool parseInt(const std::string& text, int& value, int low, int high) {
    int parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || parsed < low || parsed > high) {
        return false;
    }
    value = parsed;
    return true;
}

/// A command that takes one whole number from `low` to `high` and hands it to `set`.
Command numberCommand(const char* name, const char* help, int low, int high,
                      std::function<void(EcuSimulator& ecu, int value)> set) {
    // The lambda captures by value, so the name, bounds and setter live in the static table; the
    // reply echoes the argument as typed.
    return {name, "N", help, [=](EcuSimulator& ecu, const std::string& argument) -> std::string {
                int value = 0;
                if (!parseInt(argument, value, low, high)) {
                    return std::string("error: ") + name + " needs a number from " + std::to_string(low) + " to " +
                           std::to_string(high);
                }
                set(ecu, value);
                return std::string("ok: ") + name + " " + argument;
            }};
}

// "recover all" clears every mode; otherwise the argument goes through ParseFailure for both
// commands, so "fail all" is an unknown mode. Fail sets the whole parsed value, including any
// ":N", while recover clears by its failure kind alone.
std::string failOrRecover(EcuSimulator& ecu, const std::string& command, const std::string& argument) {
    if (command == "recover" && argument == "all") {
        ecu.Failures().ClearAll();
        return "ok: no failure mode";
    }
    const auto failure = ParseFailure(argument);
    if (!failure) return "error: unknown failure mode \"" + argument + "\"";
    if (command == "fail") {
        ecu.Failures().Set(*failure);
    } else {
        ecu.Failures().Clear(failure->failure);
    }
    return "ok: " + command + " " + argument;
}

// Built once on first call as a function-local static; the entry order sets the order in Help and
// in the unknown-command reply.
const std::vector<Command>& commands() {
    static const std::vector<Command> table{
        {"scenario", "NAME", "switch to a scenario; it starts with the next record",
         [](EcuSimulator& ecu, const std::string& name) -> std::string {
             // An unknown name returns before SetScenario, so the current scenario keeps running.
             auto scenario = MakeScenario(name);
             if (!scenario) return "error: unknown scenario \"" + name + "\"";
             ecu.Stream().SetScenario(std::move(scenario), name);
             return "ok: scenario " + name;
         }},
        {"restart", "", "start the current scenario again with the next record",
         [](EcuSimulator& ecu, const std::string&) -> std::string {
             ecu.Stream().RestartScenario();
             return "ok: restart " + ecu.Stream().ScenarioName();
         }},
        numberCommand("sensors", "fitted sensors, 1 to 16", 1, 16,
                      [](EcuSimulator& ecu, int count) { ecu.Stream().SetSensorCount(count); }),
        {"mounting", "FACE", "the face of the box that is up: upright, side, upside-down",
         [](EcuSimulator& ecu, const std::string& argument) -> std::string {
             const auto mounting = MountingNamed(argument);
             if (!mounting) return "error: mounting is upright, side or upside-down";
             ecu.Stream().SetMounting(*mounting);
             return "ok: mounting " + argument;
         }},
        numberCommand("rate", "live records a second, 0 to 1000", 0, 1000,
                      [](EcuSimulator& ecu, int rate) { ecu.Stream().SetRate(rate); }),
        numberCommand("error-log", "the error log becomes N made-up entries (0 to 10000)", 0, kMostErrorLogEntries,
                      [](EcuSimulator& ecu, int count) {
                          ecu.Store().SetErrorLog(ErrorLogEntries(count, ecu.Options().startCount));
                      }),
        {"elm-data", "none|fitted", "what GETELM answers: no ELM data, or the fitted sensors' positions",
         [](EcuSimulator& ecu, const std::string& argument) -> std::string {
             if (argument != "none" && argument != "fitted") return "error: elm-data is none or fitted";
             // "fitted" takes the stream's sensor count at the time of this command.
             ecu.Store().SetElmData(ElmData(argument == "fitted" ? ecu.Stream().SensorCount() : 0));
             return "ok: elm-data " + argument;
         }},
        numberCommand("elm-counter-off-at", "the restart (1 to 5) at which elm-counter-off is one off", 1, 5,
                      [](EcuSimulator& ecu, int restart) { ecu.Stream().SetElmCounterOffAt(restart); }),
        {"fail", "MODE[:N]", "switch a failure mode on",
         [](EcuSimulator& ecu, const std::string& argument) { return failOrRecover(ecu, "fail", argument); }},
        {"recover", "MODE|all", "switch a failure mode off, or all of them",
         [](EcuSimulator& ecu, const std::string& argument) { return failOrRecover(ecu, "recover", argument); }},
        numberCommand("slow-ms", "the delay of the slow mode when none is given with it", 0, 3600000,
                      [](EcuSimulator& ecu, int delay) { ecu.Failures().SetDefault(Failure::Slow, delay); }),
        {"status", "", "the simulator's state",
         [](EcuSimulator& ecu, const std::string&) { return "ok: " + ecu.Describe(); }},
        {"quit", "", "end the simulator",
         [](EcuSimulator& ecu, const std::string&) -> std::string {
             ecu.RequestQuit();
             return "ok: quit";
         }},
    };
    return table;
}

}  // namespace

// Only the first two whitespace-separated words count and any further words are ignored; a missing
// argument is an empty string, which every numeric command rejects. An empty line gives an empty
// name, which matches nothing and gets the error listing all names.
std::string ControlCommands::Run(const std::string& line) {
    std::istringstream words(line);
    std::string name, argument;
    words >> name >> argument;
    for (const Command& command : commands()) {
        if (name == command.name) return command.run(ecu_, argument);
    }
    std::string names;
    // Names are joined with ", ", with no separator before the first.
    for (const Command& command : commands()) names += std::string(names.empty() ? "" : ", ") + command.name;
    return "error: unknown command \"" + name + "\" (" + names + ")";
}

std::string ControlCommands::Help() {
    std::string help;
    for (const Command& command : commands()) {
        // The usage column is padded to 26 characters, with at least two spaces before the help:
        // "scenario NAME" (13) is padded to 26, and a longer usage simply gets two spaces.
        std::string usage = std::string(command.name) + (command.usage[0] ? " " : "") + command.usage;
        usage.resize(std::max<std::size_t>(usage.size() + 2, 26), ' ');
        help += "  " + usage + command.help + "\n";
    }
    return help;
}

}  // namespace oriel::sim
