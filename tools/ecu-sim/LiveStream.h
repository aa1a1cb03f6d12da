// What the ECU streams on its own: heartbeats after HBON and, after UDSON, one live line per
// record from the current scenario, at the chosen rate.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "LiveDataScenario.h"
#include "Mounting.h"

namespace oriel::sim {

class LiveStream {
public:
    /// Where the stream's lines go, with the time they fall due.
    using Sink = std::function<void(std::string bytes, std::int64_t dueMs)>;

    LiveStream(double recordsPerSecond, int heartbeatMs, ScenarioSetup setup, Mounting mounting);

    void HeartbeatsOn(std::int64_t nowMs);
    void HeartbeatsOff() { heartbeats_ = false; }
    void UdsOn(std::int64_t nowMs);
    void UdsOff();
    void Pause() { paused_ = true; }
    void Unpause(std::int64_t nowMs);
    /// Heartbeats and live data off (DAQOFF, download mode).
    void Off();

    /// Sends whatever has fallen due by `nowMs`; heartbeats only when `heartbeatsWanted`.
    void Tick(std::int64_t nowMs, bool heartbeatsWanted, const Sink& sink);

    /// Replaces the scenario; it starts with the next record.
    void SetScenario(std::unique_ptr<LiveDataScenario> scenario, std::string name);
    /// Starts the current scenario again with the next record.
    void RestartScenario();
    const std::string& ScenarioName() const { return scenarioName_; }
    const LiveDataScenario& Scenario() const { return *scenario_; }
    std::int64_t ScenarioRecord() const { return position_.index; }
    int UdsRestarts() const { return position_.udsRestarts; }

    void SetSensorCount(int count) { setup_.sensorCount = count; }
    void SetElmCounterOffAt(int restart) { setup_.elmCounterOffAt = restart; }
    int SensorCount() const { return setup_.sensorCount; }
    void SetMounting(Mounting mounting) { mounting_ = mounting; }
    Mounting CurrentMounting() const { return mounting_; }
    void SetRate(double recordsPerSecond) { recordsPerSecond_ = recordsPerSecond; }
    double Rate() const { return recordsPerSecond_; }

    bool HeartbeatsActive() const { return heartbeats_; }
    bool LiveDataActive() const { return liveData_; }
    bool Paused() const { return paused_; }

    /// The next live record, as the line would carry it (for tests and the status).
    UdsDataRecord NextRecord() const;

private:
    double recordsPerSecond_;
    int heartbeatMs_;
    ScenarioSetup setup_;
    Mounting mounting_;
    std::unique_ptr<LiveDataScenario> scenario_;
    std::string scenarioName_ = "idle";
    RecordPosition position_;
    bool udsWasOff_ = false;  ///< a UDSOFF came since the last UDSON

    bool heartbeats_ = false;
    bool liveData_ = false;
    bool paused_ = false;
    std::int64_t nextHeartbeatMs_ = 0;
    double nextLineMs_ = 0;
    std::int64_t streamStartMs_ = 0;
    std::int64_t systemTime_ = 0;  ///< counts every live record sent, one by one
};

}  // namespace oriel::sim
