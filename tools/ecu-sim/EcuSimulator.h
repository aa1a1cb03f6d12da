// The simulated ECU's behaviour, apart from any terminal: commands in, timed bytes out.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include "FailureModes.h"
#include "FirmwareDownload.h"
#include "IncomingLine.h"
#include "LiveStream.h"
#include "OutgoingLine.h"
#include "SimulatorOptions.h"
#include "TransferCommands.h"
#include "TransferStore.h"

namespace oriel::sim {

class EcuSimulator {
public:
    explicit EcuSimulator(SimulatorOptions options);

    /// Bytes the tool wrote, at `nowMs` (any monotonic milliseconds).
    void Receive(std::string_view bytes, std::int64_t nowMs);
    /// Lets time pass: heartbeats, live lines and delayed answers fall due.
    void Tick(std::int64_t nowMs);
    /// The bytes that have left the ECU by `nowMs`.
    std::string TakeOutput(std::int64_t nowMs) { return out_.Take(nowMs); }
    /// One control-channel command; the reply for the operator.
    std::string Control(const std::string& line);
    bool QuitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

    bool Failing(Failure failure) const { return failures_.On(failure); }
    FailureModes& Failures() { return failures_; }
    bool DownloadMode() const { return download_.Active(); }
    LiveStream& Stream() { return stream_; }
    const SimulatorOptions& Options() const { return options_; }
    /// "normal" or "download mode", with streaming and failures, for the status command.
    std::string Describe() const;

    /// Handles a command line.
    using CommandHandler = std::function<void(std::int64_t nowMs)>;
    void AddCommand(const std::string& command, CommandHandler handler);
    /// The tool's bytes: command lines, or the lines and raw blocks a command announced.
    IncomingLine& Input() { return in_; }
    TransferStore& Store() { return store_; }
    /// Queues an answer to a command: late with the slow failure, dropped when silent.
    void Answer(std::string bytes, std::int64_t nowMs);
    /// Queues bytes to go out at `dueMs`, unless the ECU is silent.
    void Send(std::string bytes, std::int64_t dueMs);

    /// Both directions run at `baud` (0: as fast as the terminal goes).
    void SetLinePacing(int baud);
    /// The ECU restarts with new firmware: its version (when the image named one) and one
    /// start more.
    void Restarted(const std::string& firmwareVersion);
    /// The line drops: what was queued either way is lost, and the terminal is to be closed.
    void DropLink();
    /// Whether the line dropped since the last call.
    [[nodiscard]] bool TakeLinkDrop();

private:
    void addStandardCommands();
    void runCommand(const std::string& line, std::int64_t nowMs);
    std::string garbageLine();

    SimulatorOptions options_;
    FailureModes failures_;
    LiveStream stream_;
    OutgoingLine out_;
    IncomingLine in_;
    TransferStore store_;
    std::map<std::string, CommandHandler> commands_;
    TransferCommands transfers_;
    FirmwareDownload download_;

    bool linkDropped_ = false;
    bool quit_ = false;
    std::int64_t nextGarbageMs_ = 0;
    std::mt19937 random_{20261212};
};

}  // namespace oriel::sim
