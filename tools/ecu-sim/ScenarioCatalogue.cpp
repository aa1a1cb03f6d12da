/*
 * Maps each scenario name to a factory that builds that scenario with its fixed variant arguments.
 * The table is built once, on the first lookup. MakeScenario searches it by name, and ScenarioHelp
 * turns it into the aligned help listing. Every successful lookup builds a new scenario object, so
 * callers never share one.
 */
#include "ScenarioCatalogue.h"

#include <algorithm>
#include <functional>

#include "CalibrationScenario.h"
#include "ClearanceScenario.h"
#include "DiagnosticScenario.h"
#include "ElmScenario.h"
#include "IdleScenario.h"
#include "SpeedAndTurnScenario.h"
#include "TriggersScenario.h"
#include "WalkthroughScenario.h"

namespace oriel::sim {

namespace {

// name is matched exactly against the requested name, help is the text printed after it in the
// listing, and make builds a new scenario on every call.
struct Entry {
    const char* name;
    const char* help;
    std::function<std::unique_ptr<LiveDataScenario>()> make;
};

// The arguments are captured by value, so every call of the returned factory constructs a fresh
// scenario with the same arguments. For example, maker<CalibrationScenario>(Calibration::Level,
// Mounting::OnSide) always yields a level, side-mounted calibration scenario.
template <typename Scenario, typename... Arguments>
std::function<std::unique_ptr<LiveDataScenario>()> maker(Arguments... arguments) {
    return [=] { return std::make_unique<Scenario>(arguments...); };
}

const std::vector<Entry>& catalogue() {
    using Walk = WalkthroughScenario::Variant;
    using Triggers = TriggersScenario::Variant;
    using Calibration = CalibrationScenario::Variant;
    using Clearance = ClearanceScenario::Variant;
    using Drive = SpeedAndTurnScenario::Variant;
    using Elm = ElmScenario::Variant;
    // A function-local static is built on the first call and reused afterwards. The order of the
    // entries is both the search order and the order of the help listing.
    static const std::vector<Entry> entries{
        {"idle", "standing, nothing near the sensors, no input active (the default)", maker<IdleScenario>()},
        {"walkthrough", "a hand over each sensor in turn, 8 records each from record 10: passes",
         maker<WalkthroughScenario>(Walk::InOrder)},
        {"walkthrough-wrong-order", "the same with sensors 3 and 4 swapped (order 1 2 4 3 ...): fails",
         maker<WalkthroughScenario>(Walk::OutOfOrder)},
        {"triggers", "left, right, then reverse, 10 records each from record 10: passes",
         maker<TriggersScenario>(Triggers::LeftRightReverse)},
        {"triggers-wrong-order", "right first: fails, the left trigger was expected",
         maker<TriggersScenario>(Triggers::WrongOrder)},
        {"calibration-upright", "the box level, upright: completes after 60 records",
         maker<CalibrationScenario>(Calibration::Level, Mounting::Upright)},
        {"calibration-side", "the box level, lying on a side (x factor -1): completes",
         maker<CalibrationScenario>(Calibration::Level, Mounting::OnSide)},
        {"calibration-upside-down", "the box level, upside down (z factor +1): completes",
         maker<CalibrationScenario>(Calibration::Level, Mounting::UpsideDown)},
        {"calibration-tilted", "the box tipped 15 degrees: never completes (red image)",
         maker<CalibrationScenario>(Calibration::Tilted, Mounting::Upright)},
        {"calibration-settling", "tipped 15 degrees for 30 records, then level: completes",
         maker<CalibrationScenario>(Calibration::Settling, Mounting::Upright)},
        {"clearance", "side clear; the wheel seen by S3 in 8 records out of 400: passes",
         maker<ClearanceScenario>(Clearance::Clear)},
        {"clearance-detecting", "S3 sees the ground in every record from record 50: fails at its 13th",
         maker<ClearanceScenario>(Clearance::Detecting)},
        {"speed-turn", "60 records standing, pull away, left, right, stop, reverse: passes",
         maker<SpeedAndTurnScenario>(Drive::Passing)},
        {"speed-turn-wrong-way", "turns right when asked to turn left: fails",
         maker<SpeedAndTurnScenario>(Drive::WrongWay)},
        {"speed-turn-b7-fault", "LittleT below 48000 once moving: fails, asking to check B7",
         maker<SpeedAndTurnScenario>(Drive::B7Fault)},
        {"elm", "after each UDS restart: 40 and 80 cm, counter 140 + restart - 1: passes",
         maker<ElmScenario>(Elm::Passing)},
        {"elm-late-sensor", "the last sensor answers only from record 20: fails, sensors changed",
         maker<ElmScenario>(Elm::LateSensor)},
        {"elm-counter-off", "counter one high at restart 3 (--elm-counter-off-at): fails",
         maker<ElmScenario>(Elm::CounterOff)},
        {"elm-no-ack", "UDSON never acknowledged: fails, system not responding", maker<ElmScenario>(Elm::NoAck)},
        {"diagnostic", "every field moving, BigT over 99999999 while creeping (diagnostic mode)",
         maker<DiagnosticScenario>()},
    };
    return entries;
}

}  // namespace

// Linear, case-sensitive search in which the first matching entry wins. Any name not in the table,
// including an empty one, gives nullptr. SimulatorOptions relies on this to validate --scenario.
std::unique_ptr<LiveDataScenario> MakeScenario(const std::string& name) {
    for (const Entry& entry : catalogue()) {
        if (name == entry.name) return entry.make();
    }
    return nullptr;
}

std::string ScenarioHelp() {
    std::string help;
    for (const Entry& entry : catalogue()) {
        std::string name = entry.name;
        // Pads the name to at least 26 characters, always leaving two spaces after it. For
        // example, "idle" (4 characters) becomes 26 characters wide, so the help texts line up. A
        // 25-character name would become 27 characters and push its help text one column right.
        name.resize(std::max<std::size_t>(name.size() + 2, 26), ' ');
        help += "  " + name + entry.help + "\n";
    }
    return help;
}

}  // namespace oriel::sim
