#include "LiveStream.h"

#include <algorithm>

#include "IdleScenario.h"
#include "LiveLine.h"
#include "RecordEncoder.h"

namespace oriel::sim {

LiveStream::LiveStream(double recordsPerSecond, int heartbeatMs, ScenarioSetup setup, Mounting mounting)
    : recordsPerSecond_(recordsPerSecond),
      heartbeatMs_(heartbeatMs),
      setup_(setup),
      mounting_(mounting),
      scenario_(std::make_unique<IdleScenario>()) {}

void LiveStream::HeartbeatsOn(std::int64_t nowMs) {
    heartbeats_ = true;
    nextHeartbeatMs_ = nowMs;
}

void LiveStream::UdsOn(std::int64_t nowMs) {
    // A restart is UDSOFF then UDSON while the scenario runs; the UDSON that starts streaming
    // before the scenario's first record is none.
    if (udsWasOff_ && position_.index > 0) ++position_.udsRestarts;
    udsWasOff_ = false;
    position_.sinceUdsOn = 0;
    liveData_ = true;
    streamStartMs_ = nowMs;
    // The first line comes a record period after the acknowledgement, never in the same burst:
    // the tool discards whatever follows an acknowledgement in one burst.
    const double period = recordsPerSecond_ > 0 ? 1000.0 / recordsPerSecond_ : 0;
    nextLineMs_ = static_cast<double>(nowMs) + std::max(period, 10.0);
}

void LiveStream::UdsOff() {
    liveData_ = false;
    udsWasOff_ = true;
}

void LiveStream::Unpause(std::int64_t nowMs) {
    paused_ = false;
    nextLineMs_ = std::max(nextLineMs_, static_cast<double>(nowMs));
}

void LiveStream::Off() {
    heartbeats_ = false;
    liveData_ = false;
}

void LiveStream::Tick(std::int64_t nowMs, bool heartbeatsWanted, const Sink& sink) {
    if (heartbeats_ && nowMs >= nextHeartbeatMs_) {
        if (heartbeatsWanted) sink("HB\n", nowMs);
        nextHeartbeatMs_ = nowMs + heartbeatMs_;
    }
    if (!liveData_ || paused_ || recordsPerSecond_ <= 0 || static_cast<double>(nowMs) < nextLineMs_) return;
    UdsDataRecord record = NextRecord();
    record.timestamp = static_cast<double>(nowMs - streamStartMs_) / 1000.0;
    record.system = static_cast<std::int32_t>(systemTime_++);
    sink(FormatLiveLine(record), nowMs);
    ++position_.index;
    ++position_.sinceUdsOn;
    const double period = 1000.0 / recordsPerSecond_;
    // Keeps the rate over time without a burst after a stall.
    nextLineMs_ = std::max(nextLineMs_ + period, static_cast<double>(nowMs) - period);
}

UdsDataRecord LiveStream::NextRecord() const {
    return EncodeMoment(scenario_->At(position_, setup_), mounting_, systemTime_);
}

void LiveStream::SetScenario(std::unique_ptr<LiveDataScenario> scenario, std::string name) {
    scenario_ = std::move(scenario);
    scenarioName_ = std::move(name);
    RestartScenario();
}

void LiveStream::RestartScenario() {
    position_ = RecordPosition{};
    udsWasOff_ = false;
    if (const auto mounting = scenario_->MountingAtStart()) mounting_ = *mounting;
}

}  // namespace oriel::sim
