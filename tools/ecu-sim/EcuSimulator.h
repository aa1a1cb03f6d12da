// The simulated ECU's behaviour, apart from any terminal: commands in, timed bytes out.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "LiveData.h"
#include "SimulatorOptions.h"

namespace oriel::sim {

class EcuSimulator {
public:
    explicit EcuSimulator(SimulatorOptions options);

    /// Bytes the tool wrote, at `nowMs` (any monotonic milliseconds).
    void Receive(std::string_view bytes, std::int64_t nowMs);
    /// Lets time pass: heartbeats and live lines fall due.
    void Tick(std::int64_t nowMs);
    /// The bytes due by `nowMs`, at most `maxBytes` of them (the rest stays queued).
    std::string TakeOutput(std::int64_t nowMs, std::size_t maxBytes = SIZE_MAX);
    /// One control-channel command; the reply for the operator.
    std::string Control(const std::string& line);
    bool QuitRequested() const { return quit_; }

    bool Failing(Failure failure) const { return failures_.count(failure) > 0; }
    bool DownloadMode() const { return downloadMode_; }

    /// Handles a command line; later features (bulk records, firmware transfer) add theirs.
    using CommandHandler = std::function<void(std::int64_t nowMs)>;
    void AddCommand(const std::string& command, CommandHandler handler);
    /// The next `count` bytes the tool writes are raw data for `handler` (a block after its
    /// length line), not command lines.
    void ExpectBytes(std::size_t count, std::function<void(std::string_view bytes, std::int64_t nowMs)> handler);
    /// Queues an answer to a command: late with the slow failure, dropped when silent.
    void Answer(std::string bytes, std::int64_t nowMs);

private:
    void send(std::string bytes, std::int64_t dueMs);
    void addStandardCommands();
    std::string garbageLine();

    struct Pending {
        std::int64_t dueMs;
        std::string bytes;
    };

    SimulatorOptions options_;
    std::set<Failure> failures_;
    std::map<std::string, CommandHandler> commands_;
    std::string input_;
    std::size_t rawExpected_ = 0;
    std::string rawBytes_;
    std::function<void(std::string_view, std::int64_t)> rawHandler_;
    std::deque<Pending> output_;

    bool downloadMode_ = false;
    bool heartbeats_ = false;
    bool liveData_ = false;
    bool paused_ = false;
    bool quit_ = false;
    std::int64_t nextHeartbeatMs_ = 0;
    std::int64_t nextLiveLineMs_ = 0;
    std::int64_t streamStartMs_ = 0;
    std::int64_t nextGarbageMs_ = 0;
    std::unique_ptr<LiveDataScenario> scenario_;
    std::mt19937 random_{20261212};
};

}  // namespace oriel::sim
