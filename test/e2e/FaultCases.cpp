/*
 * Builds the fault table as a list of rows, each pairing one ECU operation with one failure, the
 * simulator's start options, an optional prepare step, a run step, the text expected at the end
 * and a time limit. Steps are lambdas over FaultEnvironment, so a case acts only through its
 * connect, control, cutLine, restartSimulator and meanwhile functions. Failures present from the
 * start travel as --fail options; those that must begin after connecting are switched on with
 * failNow over the control channel. Cases that cut the line recover by restarting the simulator,
 * since its process is gone and cannot take "recover all".
 */
#include "FaultCases.h"

#include <utility>

namespace oriel {

namespace {

// The test matches these texts as substrings of anything shown to the fitter.
constexpr const char* kCouldNotConnect = "Could not connect. Please reset ECU.";
constexpr const char* kConnected = "Connected to ECU.";
constexpr const char* kLost = "ECU Connection Lost";
constexpr const char* kFirmwareStoppedAnswering =
    "The ECU stopped answering during the firmware upload. Reconnect to the ECU to be offered the upload again.";
constexpr const char* kFirmwareRejected =
    "The ECU rejected the firmware three times. Reconnect to the ECU to be offered the upload again.";

// These adapt FaultEnvironment members to the Step shape so they can stand in a row.
void connect(FaultEnvironment& env) { env.connect(); }
void restart(FaultEnvironment& env) { env.restartSimulator(); }
void nothing(FaultEnvironment&) {}

/// Switches a failure mode on over the control channel.
std::function<void(FaultEnvironment&)> failNow(const std::string& mode) {
    // The mode is captured by value because the lambda outlives this call.
    return [mode](FaultEnvironment& env) { env.control("fail " + mode); };
}

// The simulator starts in download mode with the failure already on, so the connect offers an
// upload that meets it.
std::vector<std::string> downloadModeWith(const std::string& failure) {
    return {"--download-mode", "--fail", failure};
}

using Step = std::function<void(FaultEnvironment&)>;

FaultCase row(std::string operation, std::string failure, std::vector<std::string> simulatorOptions, Step prepare,
              Step run, std::string expectedEnd, int limitSeconds, Step recover = nullptr) {
    // This is the default recovery; cases that cut the line pass restart instead.
    if (!recover) recover = [](FaultEnvironment& env) { env.control("recover all"); };
    // A null run becomes a no-op because the test calls run unconditionally, while prepare may
    // stay null since it is checked before use.
    if (!run) run = nothing;
    return FaultCase{std::move(operation), std::move(failure), std::move(simulatorOptions), std::move(prepare),
                     std::move(run),       std::move(expectedEnd), limitSeconds,              std::move(recover)};
}

}  // namespace

std::vector<FaultCase> allFaultCases() {
    std::vector<FaultCase> cases{
        // Connect: the identity is awaited 31 times 100 ms.
        row("Connect", "falls silent", {"--fail", "silent"}, nullptr, connect, kCouldNotConnect, 10),
        row("Connect", "slow answers (4 s)", {"--fail", "slow:4000"}, nullptr, connect, kCouldNotConnect, 10),
        row("Connect", "garbage between lines", {"--fail", "garbage"}, nullptr, connect, kConnected, 10),
        row("Connect", "line cut", {}, [](FaultEnvironment& env) { env.cutLine(); }, connect, kCouldNotConnect, 10,
         restart),
        // Connected and streaming: the heartbeat rule notices a silent ECU within its 5 s.
        row("Connected, streaming", "stops heartbeats", {}, connect, failNow("no-heartbeat"), kLost, 15),
        row("Connected, streaming", "falls silent", {}, connect, failNow("silent"), kLost, 15),
        row("Connected, streaming", "line cut", {}, connect, [](FaultEnvironment& env) { env.cutLine(); }, kLost,
         15, restart),
        // Firmware upload, offered by the connect to an ECU in download mode.
        row("Firmware upload", "stalls mid-image", downloadModeWith("stall:1"), nullptr, connect,
         kFirmwareStoppedAnswering, 30),
        row("Firmware upload", "line dropped mid-image", downloadModeWith("drop-link:1"), nullptr, connect,
         kFirmwareStoppedAnswering, 30),
        row("Firmware upload", "NACK (VNAK) three times", downloadModeWith("vnak:3"), nullptr, connect,
         kFirmwareRejected, 40),
        row("Firmware upload", "line cut, ECU gone", {"--download-mode"},
            [](FaultEnvironment& env) { env.meanwhile(1500, env.cutLine); }, connect, kFirmwareStoppedAnswering, 30,
            restart),
        row("Firmware upload", "slow answers (1 s each)", downloadModeWith("slow-acks:1000"), nullptr, connect,
         kConnected, 40),
    };
    return cases;
}

}  // namespace oriel
