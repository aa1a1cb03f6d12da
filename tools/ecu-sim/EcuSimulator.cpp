#include "EcuSimulator.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace oriel::sim {

EcuSimulator::EcuSimulator(SimulatorOptions options)
    : options_(std::move(options)),
      failures_(options_.failures.begin(), options_.failures.end()),
      downloadMode_(options_.downloadMode),
      scenario_(std::make_unique<StandingVehicle>()) {
    addStandardCommands();
}

void EcuSimulator::AddCommand(const std::string& command, CommandHandler handler) {
    commands_[command] = std::move(handler);
}

void EcuSimulator::ExpectBytes(std::size_t count,
                               std::function<void(std::string_view bytes, std::int64_t nowMs)> handler) {
    rawExpected_ = count;
    rawBytes_.clear();
    rawHandler_ = std::move(handler);
}

void EcuSimulator::addStandardCommands() {
    AddCommand("ver", [this](std::int64_t now) {
        if (downloadMode_) {
            Answer("DL\n", now);
            return;
        }
        char line[96];
        std::snprintf(line, sizeof line, "SerialNo::%d,Version:%s,StartCount:%d\n", options_.serialNumber,
                      options_.firmwareVersion.c_str(), options_.startCount);
        Answer(line, now);
    });
    AddCommand("DLMODE", [this](std::int64_t) {
        downloadMode_ = true;
        heartbeats_ = liveData_ = false;
    });
    AddCommand("HBON", [this](std::int64_t now) {
        heartbeats_ = true;
        nextHeartbeatMs_ = now;
    });
    AddCommand("HBOFF", [this](std::int64_t) { heartbeats_ = false; });
    AddCommand("UDSON", [this](std::int64_t now) {
        liveData_ = true;
        streamStartMs_ = nextLiveLineMs_ = now;
        Answer("ACK\n", now);
    });
    AddCommand("UDSOFF", [this](std::int64_t now) {
        liveData_ = false;
        Answer("ACK\n", now);
    });
    AddCommand("DAQPAUSE", [this](std::int64_t) { paused_ = true; });
    AddCommand("DAQUNPAUSE", [this](std::int64_t now) {
        paused_ = false;
        nextLiveLineMs_ = now;
    });
    AddCommand("DAQOFF", [this](std::int64_t) { heartbeats_ = liveData_ = false; });
}

void EcuSimulator::Receive(std::string_view bytes, std::int64_t nowMs) {
    input_.append(bytes);
    std::size_t start = 0;
    while (start < input_.size()) {
        if (rawExpected_ > 0) {
            const std::size_t take = std::min(rawExpected_, input_.size() - start);
            rawBytes_.append(input_, start, take);
            start += take;
            rawExpected_ -= take;
            if (rawExpected_ == 0) {
                auto handler = std::move(rawHandler_);
                handler(rawBytes_, nowMs);
            }
            continue;
        }
        const auto lineFeed = input_.find('\n', start);
        if (lineFeed == std::string::npos) break;
        std::string command = input_.substr(start, lineFeed - start);
        start = lineFeed + 1;
        if (!command.empty() && command.back() == '\r') command.pop_back();
        const auto handler = commands_.find(command);
        if (handler != commands_.end()) handler->second(nowMs);
    }
    input_.erase(0, start);
}

void EcuSimulator::Tick(std::int64_t nowMs) {
    if (heartbeats_ && nowMs >= nextHeartbeatMs_) {
        if (!Failing(Failure::NoHeartbeat)) send("HB\n", nowMs);
        nextHeartbeatMs_ = nowMs + options_.heartbeatMs;
    }
    if (liveData_ && !paused_ && options_.linesPerSecond > 0 && nowMs >= nextLiveLineMs_) {
        UdsDataRecord record = scenario_->At(static_cast<double>(nowMs - streamStartMs_) / 1000.0);
        record.timestamp = static_cast<double>(nowMs - streamStartMs_) / 1000.0;
        send(FormatLiveLine(record), nowMs);
        const auto period = static_cast<std::int64_t>(1000.0 / options_.linesPerSecond);
        // Keeps the rate over time without bursts after a stall.
        nextLiveLineMs_ = std::max(nextLiveLineMs_ + period, nowMs - period);
    }
    if (Failing(Failure::Garbage) && nowMs >= nextGarbageMs_) {
        send(garbageLine(), nowMs);
        nextGarbageMs_ = nowMs + 1000;
    }
}

std::string EcuSimulator::garbageLine() {
    std::uniform_int_distribution<int> length(1, 60);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string line;
    for (int i = length(random_); i > 0; --i) line += static_cast<char>(byte(random_));
    return line + '\n';
}

void EcuSimulator::Answer(std::string bytes, std::int64_t nowMs) {
    send(std::move(bytes), Failing(Failure::Slow) ? nowMs + options_.slowMs : nowMs);
}

void EcuSimulator::send(std::string bytes, std::int64_t dueMs) {
    if (Failing(Failure::Silent)) return;
    // Kept in order of their due time; equal times keep the order they were sent in.
    auto at = std::find_if(output_.begin(), output_.end(), [&](const Pending& p) { return p.dueMs > dueMs; });
    output_.insert(at, Pending{dueMs, std::move(bytes)});
}

std::string EcuSimulator::TakeOutput(std::int64_t nowMs, std::size_t maxBytes) {
    std::string out;
    while (!output_.empty() && output_.front().dueMs <= nowMs && out.size() < maxBytes) {
        Pending& next = output_.front();
        const std::size_t take = std::min(next.bytes.size(), maxBytes - out.size());
        out.append(next.bytes, 0, take);
        next.bytes.erase(0, take);
        if (next.bytes.empty()) output_.pop_front();
    }
    return out;
}

std::string EcuSimulator::Control(const std::string& line) {
    std::istringstream words(line);
    std::string command, argument;
    words >> command >> argument;
    if (command == "fail" || command == "recover") {
        if (command == "recover" && argument == "all") {
            failures_.clear();
            return "ok: no failure mode";
        }
        const auto failure = FailureNamed(argument);
        if (!failure) return "error: unknown failure mode \"" + argument + "\"";
        if (command == "fail") {
            failures_.insert(*failure);
            if (*failure == Failure::Silent) output_.clear();
        } else {
            failures_.erase(*failure);
        }
        return "ok: " + command + " " + argument;
    }
    if (command == "slow-ms") {
        try {
            options_.slowMs = std::max(0, std::stoi(argument));
        } catch (const std::exception&) {
            return "error: slow-ms needs a number";
        }
        return "ok: slow-ms " + std::to_string(options_.slowMs);
    }
    if (command == "status") {
        std::string failing;
        for (Failure failure : failures_) failing += std::string(" ") + FailureName(failure);
        return std::string("ok: ") + (downloadMode_ ? "download mode" : "normal") +
               ", heartbeats " + (heartbeats_ ? "on" : "off") + ", live data " +
               (liveData_ ? (paused_ ? "paused" : "on") : "off") + ", failures:" +
               (failing.empty() ? " none" : failing);
    }
    if (command == "quit") {
        quit_ = true;
        return "ok: quit";
    }
    return "error: unknown command \"" + command + "\" (fail, recover, slow-ms, status, quit)";
}

}  // namespace oriel::sim
