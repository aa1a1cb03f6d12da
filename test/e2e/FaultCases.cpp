#include "FaultCases.h"

#include <utility>

namespace oriel {

namespace {

constexpr const char* kCouldNotConnect = "Could not connect. Please reset ECU.";
constexpr const char* kConnected = "Connected to ECU.";
constexpr const char* kLost = "ECU Connection Lost";
constexpr const char* kFirmwareStoppedAnswering =
    "The ECU stopped answering during the firmware upload. Reconnect to the ECU to be offered the upload again.";
/// The command could not be written: the line is gone.
constexpr const char* kNotWritten = "Failed to establish communications. Please retry.";
constexpr const char* kNoBlock = "Couldn't write to ECU.";
constexpr const char* kLogNotExported = "Failed to export installation log. Please retry.";
constexpr const char* kConfigurationNotExported = "Failed to export configuration. Please retry.";
constexpr const char* kFirmwareRejected =
    "The ECU rejected the firmware three times. Reconnect to the ECU to be offered the upload again.";

void connect(FaultEnvironment& env) { env.connect(); }
void restart(FaultEnvironment& env) { env.restartSimulator(); }
void exportToEcu(FaultEnvironment& env) { env.exportToEcu(); }
void getConfig(FaultEnvironment& env) { env.getConfig(); }
void getInstallationLog(FaultEnvironment& env) { env.getInstallationLog(); }
void getErrorLog(FaultEnvironment& env) { env.getErrorLog(); }

/// Connected, then the failure switched on before the command.
std::function<void(FaultEnvironment&)> connectedThenFail(const std::string& mode) {
    return [mode](FaultEnvironment& env) {
        env.connect();
        env.control("fail " + mode);
    };
}

/// Connected, then the walkthrough or diagnostic mode started: the failure comes while it runs.
void connectAndStartWalkthrough(FaultEnvironment& env) {
    env.connect();
    env.startWalkthrough();
}
void connectAndStartDiagnosticMode(FaultEnvironment& env) {
    env.connect();
    env.startDiagnosticMode();
}
void cutLine(FaultEnvironment& env) { env.cutLine(); }

/// Connected, then the line cut before the command.
void connectedThenCut(FaultEnvironment& env) {
    env.connect();
    env.cutLine();
}
void nothing(FaultEnvironment&) {}

/// Switches a failure mode on over the control channel.
std::function<void(FaultEnvironment&)> failNow(const std::string& mode) {
    return [mode](FaultEnvironment& env) { env.control("fail " + mode); };
}

std::vector<std::string> downloadModeWith(const std::string& failure) {
    return {"--download-mode", "--fail", failure};
}

using Step = std::function<void(FaultEnvironment&)>;

FaultCase row(std::string operation, std::string failure, std::vector<std::string> simulatorOptions, Step prepare,
              Step run, std::string expectedEnd, int limitSeconds, Step recover = nullptr) {
    if (!recover) recover = [](FaultEnvironment& env) { env.control("recover all"); };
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
        row("Connected, streaming", "line cut", {}, connect, cutLine, kLost, 15, restart),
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
        // Export To ECU: the installation log's answer is awaited 2 s, the configuration's 3 s.
        row("Export To ECU", "NACK to the installation log", {}, connectedThenFail("nack-flset"), exportToEcu,
            kLogNotExported, 15),
        row("Export To ECU", "NACK to the configuration", {}, connectedThenFail("nack-cfg"), exportToEcu,
            kConfigurationNotExported, 15),
        row("Export To ECU", "no answer to transfers", {}, connectedThenFail("mute-transfers"), exportToEcu,
            kLogNotExported, 15),
        row("Export To ECU", "slow answers (3.5 s)", {}, connectedThenFail("late-transfers:3500"), exportToEcu,
            kLogNotExported, 15),
        row("Export To ECU", "falls silent", {}, connectedThenFail("silent"), exportToEcu, kLogNotExported, 15),
        row("Export To ECU", "line cut", {}, connectedThenCut, exportToEcu, kNotWritten, 15, restart),
        // The fetches: the block is awaited 31 polls of 100 ms.
        row("Get Config", "no answer to transfers", {}, connectedThenFail("mute-transfers"), getConfig, kNoBlock, 10),
        row("Get Config", "slow answers (3.5 s)", {}, connectedThenFail("late-transfers:3500"), getConfig, kNoBlock,
            10),
        row("Get Config", "block cut short", {}, connectedThenFail("short-block"), getConfig, kNoBlock, 10),
        row("Get Config", "line cut", {}, connectedThenCut, getConfig, kNotWritten, 10, restart),
        row("Get Installation Log", "falls silent", {}, connectedThenFail("silent"), getInstallationLog, kNoBlock, 10),
        row("Get Installation Log", "block cut short", {}, connectedThenFail("short-block"), getInstallationLog,
            kNoBlock, 10),
        row("Get Error Log", "no answer to transfers", {}, connectedThenFail("mute-transfers"), getErrorLog, kNoBlock,
            10),
        row("Get Error Log", "slow answers (3.5 s)", {}, connectedThenFail("late-transfers:3500"), getErrorLog,
            kNoBlock, 10),
        row("Get Error Log", "line cut", {}, connectedThenCut, getErrorLog, kNotWritten, 10, restart),
        // A running installation test and diagnostic mode: the heartbeat rule ends them.
        row("Sensor walkthrough running", "falls silent", {}, connectAndStartWalkthrough, failNow("silent"), kLost, 15),
        row("Sensor walkthrough running", "stops heartbeats", {}, connectAndStartWalkthrough, failNow("no-heartbeat"),
            kLost, 15),
        row("Sensor walkthrough running", "line cut", {}, connectAndStartWalkthrough, cutLine, kLost, 15, restart),
        row("Sensor walkthrough running", "garbage between lines", {}, connectAndStartWalkthrough,
            [](FaultEnvironment& env) {
                env.control("fail garbage");
                env.control("scenario walkthrough");
            },
            "Sensor walkthrough test passed.", 30),
        row("Diagnostic mode running", "falls silent", {}, connectAndStartDiagnosticMode, failNow("silent"), kLost, 15),
        row("Diagnostic mode running", "line cut", {}, connectAndStartDiagnosticMode, cutLine, kLost, 15, restart),
    };
    return cases;
}

}  // namespace oriel
