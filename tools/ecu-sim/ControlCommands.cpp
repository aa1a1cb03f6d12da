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

struct Command {
    const char* name;
    const char* usage;
    const char* help;
    Handler run;
};

bool parseInt(const std::string& text, int& value, int low, int high) {
    int parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || parsed < low || parsed > high) {
        return false;
    }
    value = parsed;
    return true;
}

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

const std::vector<Command>& commands() {
    static const std::vector<Command> table{
        {"scenario", "NAME", "switch to a scenario; it starts with the next record",
         [](EcuSimulator& ecu, const std::string& name) -> std::string {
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
        {"sensors", "N", "fitted sensors, 1 to 16",
         [](EcuSimulator& ecu, const std::string& argument) -> std::string {
             int count = 0;
             if (!parseInt(argument, count, 1, 16)) return "error: sensors needs a number from 1 to 16";
             ecu.Stream().SetSensorCount(count);
             return "ok: sensors " + argument;
         }},
        {"mounting", "FACE", "the face of the box that is up: upright, side, upside-down",
         [](EcuSimulator& ecu, const std::string& argument) -> std::string {
             const auto mounting = MountingNamed(argument);
             if (!mounting) return "error: mounting is upright, side or upside-down";
             ecu.Stream().SetMounting(*mounting);
             return "ok: mounting " + argument;
         }},
        {"rate", "N", "live records a second, 0 to 1000",
         [](EcuSimulator& ecu, const std::string& argument) -> std::string {
             int rate = 0;
             if (!parseInt(argument, rate, 0, 1000)) return "error: rate needs a number from 0 to 1000";
             ecu.Stream().SetRate(rate);
             return "ok: rate " + argument;
         }},
        {"error-log", "N", "the error log becomes N made-up entries (0 to 10000)",
         [](EcuSimulator& ecu, const std::string& argument) -> std::string {
             int count = 0;
             if (!parseInt(argument, count, 0, kMostErrorLogEntries)) return "error: error-log needs 0 to 10000";
             ecu.Store().SetErrorLog(ErrorLogEntries(count, ecu.Options().startCount));
             return "ok: error-log " + argument;
         }},
        {"elm-data", "none|fitted", "what GETELM answers: no ELM data, or the fitted sensors' positions",
         [](EcuSimulator& ecu, const std::string& argument) -> std::string {
             if (argument != "none" && argument != "fitted") return "error: elm-data is none or fitted";
             ecu.Store().SetElmData(ElmData(argument == "fitted" ? ecu.Stream().SensorCount() : 0));
             return "ok: elm-data " + argument;
         }},
        {"elm-counter-off-at", "R", "the restart (1 to 5) at which elm-counter-off is one off",
         [](EcuSimulator& ecu, const std::string& argument) -> std::string {
             int restart = 0;
             if (!parseInt(argument, restart, 1, 5)) return "error: elm-counter-off-at needs 1 to 5";
             ecu.Stream().SetElmCounterOffAt(restart);
             return "ok: elm-counter-off-at " + argument;
         }},
        {"fail", "MODE[:N]", "switch a failure mode on",
         [](EcuSimulator& ecu, const std::string& argument) { return failOrRecover(ecu, "fail", argument); }},
        {"recover", "MODE|all", "switch a failure mode off, or all of them",
         [](EcuSimulator& ecu, const std::string& argument) { return failOrRecover(ecu, "recover", argument); }},
        {"slow-ms", "N", "the delay of the slow mode when none is given with it",
         [](EcuSimulator& ecu, const std::string& argument) -> std::string {
             int delay = 0;
             if (!parseInt(argument, delay, 0, 3600000)) return "error: slow-ms needs a number";
             ecu.Failures().SetDefault(Failure::Slow, delay);
             return "ok: slow-ms " + argument;
         }},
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

std::string ControlCommands::Run(const std::string& line) {
    std::istringstream words(line);
    std::string name, argument;
    words >> name >> argument;
    for (const Command& command : commands()) {
        if (name == command.name) return command.run(ecu_, argument);
    }
    std::string names;
    for (const Command& command : commands()) names += std::string(names.empty() ? "" : ", ") + command.name;
    return "error: unknown command \"" + name + "\" (" + names + ")";
}

std::string ControlCommands::Help() {
    std::string help;
    for (const Command& command : commands()) {
        std::string usage = std::string(command.name) + (command.usage[0] ? " " : "") + command.usage;
        usage.resize(std::max<std::size_t>(usage.size() + 2, 26), ' ');
        help += "  " + usage + command.help + "\n";
    }
    return help;
}

}  // namespace oriel::sim
