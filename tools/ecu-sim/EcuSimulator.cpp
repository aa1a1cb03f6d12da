/*
 * Ties the simulated ECU together. The constructor builds the live stream, input line, record
 * store, transfer handlers and download mode from the options. The input line hands each complete
 * line to runCommand, which passes it to download mode while that is active and otherwise to the
 * handler registered under exactly that text; unknown lines are ignored. Tick advances input, the
 * stream and the garbage failure. Every outgoing byte passes through Send, so the silent failure
 * stops all output in one place, while Answer adds the slow failure's delay.
 */
#include "EcuSimulator.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "ControlCommands.h"
#include "ElmScenario.h"
#include "ErrorLog.h"
#include "ScenarioCatalogue.h"

namespace oriel::sim {

EcuSimulator::EcuSimulator(SimulatorOptions options)
    : options_(std::move(options)),
      stream_(options_.linesPerSecond, options_.heartbeatMs, ScenarioSetup{options_.sensorCount, options_.elmCounterOffAt}, options_.mounting),
      in_([this](const std::string& line, std::int64_t nowMs) { runCommand(line, nowMs); }),
      store_(options_.sensorCount, options_.firmwareVersion, options_.startCount),
      transfers_(*this),
      download_(*this, options_.downloadBaud) {
    // The slow default is set before the options' failures are applied, so "slow" given without a
    // number waits options_.slowMs rather than the table's 4000.
    failures_.SetDefault(Failure::Slow, options_.slowMs);
    for (const FailureSetting& failure : options_.failures) failures_.Set(failure);
    if (auto scenario = MakeScenario(options_.scenario)) stream_.SetScenario(std::move(scenario), options_.scenario);
    // Download mode is still off here, so only output is paced; a final Enter re-paces both
    // directions.
    SetLinePacing(0);
    store_.SetElmData(ElmData(options_.elmDataFitted ? options_.sensorCount : 0));
    store_.SetErrorLog(options_.errorLog ? *options_.errorLog
                                         : ErrorLogEntries(options_.errorLogEntries, options_.startCount));
    addStandardCommands();
    if (options_.downloadMode) download_.Enter();
}

void EcuSimulator::AddCommand(const std::string& command, CommandHandler handler) {
    commands_[command] = std::move(handler);
}

void EcuSimulator::addStandardCommands() {
    AddCommand("ver", [this](std::int64_t now) {
        char line[96];
        std::snprintf(line, sizeof line, "SerialNo::%d,Version:%s,StartCount:%d\n", options_.serialNumber,
                      options_.firmwareVersion.c_str(), options_.startCount);
        Answer(line, now);
    });
    AddCommand("DLMODE", [this](std::int64_t) { download_.Enter(); });
    AddCommand("HBON", [this](std::int64_t now) { stream_.HeartbeatsOn(now); });
    AddCommand("HBOFF", [this](std::int64_t) { stream_.HeartbeatsOff(); });
    AddCommand("UDSON", [this](std::int64_t now) {
        stream_.UdsOn(now);
        if (stream_.Scenario().AcknowledgesUdsOn()) Answer("ACK\n", now);
        // A whole ELM run leaves its positions stored on the ECU, for GETELM.
        if (stream_.Scenario().ElmActivatedAfter(stream_.UdsRestarts())) {
            store_.SetElmData(ElmData(stream_.SensorCount()));
        }
    });
    AddCommand("UDSOFF", [this](std::int64_t now) {
        stream_.UdsOff();
        Answer("ACK\n", now);
    });
    AddCommand("DAQPAUSE", [this](std::int64_t) { stream_.Pause(); });
    AddCommand("DAQUNPAUSE", [this](std::int64_t now) { stream_.Unpause(now); });
    AddCommand("DAQOFF", [this](std::int64_t) { stream_.Off(); });
}

void EcuSimulator::Receive(std::string_view bytes, std::int64_t nowMs) { in_.Arrive(bytes, nowMs); }

void EcuSimulator::runCommand(const std::string& line, std::int64_t nowMs) {
    // In download mode every line goes to the firmware download, so the normal commands, ver
    // included, are not reached.
    if (download_.Active()) {
        download_.Command(line, nowMs);
        return;
    }
    const auto handler = commands_.find(line);
    if (handler != commands_.end()) handler->second(nowMs);
}

void EcuSimulator::Tick(std::int64_t nowMs) {
    in_.Tick(nowMs);
    // Live lines and heartbeats go out through Send, so the silent failure stops them but the slow
    // one does not delay them.
    stream_.Tick(nowMs, !Failing(Failure::NoHeartbeat), [this](std::string bytes, std::int64_t due) {
        Send(std::move(bytes), due);
    });
    // Because nextGarbageMs_ starts at 0, the first garbage line goes out on the first tick with
    // the mode on, unless one went out less than 1000 ms before; after that, at most one goes out
    // a second.
    if (Failing(Failure::Garbage) && nowMs >= nextGarbageMs_) {
        Send(garbageLine(), nowMs);
        nextGarbageMs_ = nowMs + 1000;
    }
}

std::string EcuSimulator::garbageLine() {
    std::uniform_int_distribution<int> length(1, 60);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string line;
    // The generator has a fixed seed, so every run sends the same garbage; a random byte can
    // itself be a newline and split the line.
    for (int i = length(random_); i > 0; --i) line += static_cast<char>(byte(random_));
    return line + '\n';
}

void EcuSimulator::Answer(std::string bytes, std::int64_t nowMs) {
    // With slow:2500, an answer made at 1000 ms falls due at 3500 ms.
    Send(std::move(bytes), Failing(Failure::Slow) ? nowMs + failures_.Value(Failure::Slow) : nowMs);
}

void EcuSimulator::Send(std::string bytes, std::int64_t dueMs) {
    if (Failing(Failure::Silent)) return;
    out_.Send(std::move(bytes), dueMs);
}

std::string EcuSimulator::Control(const std::string& line) {
    std::string reply = ControlCommands(*this).Run(line);
    // Switching silence on drops what was still queued: a silent ECU sends nothing more.
    if (Failing(Failure::Silent)) out_.Clear();
    return reply;
}

void EcuSimulator::SetLinePacing(int baud) {
    // Out of download mode the line is paced only when asked to be.
    if (baud == 0 && options_.pace) baud = 19200;
    const double rate = baud > 0 ? BytesPerMs(baud) : 0;
    // Enter sets active before calling here, and verify clears it before Restarted, so each call
    // paces input for the mode being entered.
    in_.SetBytesPerMs(download_.Active() ? rate : 0);
    out_.SetBytesPerMs(rate);
}

void EcuSimulator::Restarted(const std::string& firmwareVersion) {
    // An image without a version keeps the old one; ver and Describe read options_, so they show
    // the change.
    if (!firmwareVersion.empty()) options_.firmwareVersion = firmwareVersion;
    ++options_.startCount;
    SetLinePacing(0);
}

void EcuSimulator::DropLink() {
    linkDropped_ = true;
    in_.Reset();
    // The queued output and the partial image are discarded, so the next upload must start again
    // with FWDL.
    out_.Clear();
    download_.Abandon();
}

// Returns the flag and clears it, so each drop is reported once.
bool EcuSimulator::TakeLinkDrop() { return std::exchange(linkDropped_, false); }

std::string EcuSimulator::Describe() const {
    const LiveStream& s = stream_;
    return download_.Describe() + ", firmware " + options_.firmwareVersion + ", start count " +
           std::to_string(options_.startCount) + ", heartbeats " +
           (s.HeartbeatsActive() ? "on" : "off") + ", live data " +
           (s.LiveDataActive() ? (s.Paused() ? "paused" : "on") : "off") + ", scenario " + s.ScenarioName() +
           " at record " + std::to_string(s.ScenarioRecord()) + ", configuration exported " +
           std::to_string(store_.ConfigurationExports()) + " times, installation log exported " +
           std::to_string(store_.InstallationLogExports()) + " times, error log of " +
           std::to_string(store_.ErrorLog().size()) + " bytes, failures: " + failures_.Describe();
}

}  // namespace oriel::sim
