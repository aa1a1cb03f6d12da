#include "fitting_tests/ElmExchanges.h"

namespace oriel {

namespace {

constexpr int kRestartPauseMs = 3000;
/// The pause is taken in slices, so that a stop by the fitter ends it early.
constexpr int kPauseSliceMs = 50;
constexpr int kAckPollMs = 10;
/// Polls after the first one: about 110 ms after "UDSON" in all.
constexpr int kAckExtraPolls = 10;
constexpr int kElmDataPollMs = 100;
constexpr int kElmDataPolls = 31;

/// Moves `mode` from one of the two exchange states to `to`; false when the fitter has
/// meanwhile moved it elsewhere (a stop sets 1).
bool moveOn(SessionState& session, Mode from, Mode alsoFrom, Mode to) {
    std::int32_t expected = from;
    if (session.mode.compare_exchange_strong(expected, to)) return true;
    expected = alsoFrom;
    return session.mode.compare_exchange_strong(expected, to);
}

void noteHeartbeatTime(const ElmContext& ctx) { ctx.link.lastHeartbeatMs = ctx.clock.monotonicMs(); }

/// The restart pause; false when the fitter stopped the procedure during it.
bool pauseUnlessStopped(const ElmContext& ctx) {
    for (int waited = 0; waited < kRestartPauseMs; waited += kPauseSliceMs) {
        if (!IsUdsExchange(ctx.session.mode.load())) return false;
        ctx.clock.sleepMs(kPauseSliceMs);
    }
    return IsUdsExchange(ctx.session.mode.load());
}

}  // namespace

ExchangeOutcome RestartUdsOutput(const ElmContext& ctx, Mode running, Mode resumeWaiting) {
    // The waiting value goes in before the command, so that its acknowledgement finds it; a
    // procedure stopped just now is not restarted.
    if (!moveOn(ctx.session, running, running, MODE_STREAMING_STOPPED)) return ExchangeOutcome::Stopped;
    (void)ctx.commands.SendCommand("UDSOFF");
    noteHeartbeatTime(ctx);

    if (!pauseUnlessStopped(ctx) ||
        !moveOn(ctx.session, MODE_STREAMING_STOPPED, MODE_UDS_OFF_ACKNOWLEDGED, resumeWaiting)) {
        // The live data goes on for the idle tool.
        (void)ctx.commands.SendCommand("UDSON");
        return ExchangeOutcome::Stopped;
    }
    (void)ctx.commands.SendCommand("UDSON");
    noteHeartbeatTime(ctx);
    ctx.clock.sleepMs(kAckPollMs);

    for (int poll = 0;; ++poll) {
        const std::int32_t mode = ctx.session.mode.load();
        if (mode == MODE_ELM_RUN || mode == MODE_ELM_CHECK) return ExchangeOutcome::Done;
        if (mode != resumeWaiting) return ExchangeOutcome::Stopped;
        if (poll == kAckExtraPolls) break;
        ctx.clock.sleepMs(kAckPollMs);
    }
    // An acknowledgement that comes at this very moment still counts.
    std::int32_t expected = resumeWaiting;
    if (ctx.session.mode.compare_exchange_strong(expected, MODE_IDLE)) return ExchangeOutcome::NoAnswer;
    return expected == MODE_ELM_RUN || expected == MODE_ELM_CHECK ? ExchangeOutcome::Done : ExchangeOutcome::Stopped;
}

ExchangeOutcome FetchEcuElmData(const ElmContext& ctx, Mode running, EcuElmData& data) {
    if (ctx.session.mode.load() != running) return ExchangeOutcome::Stopped;
    (void)ctx.commands.StopStreaming();
    if (!moveOn(ctx.session, MODE_STREAMING_STOPPED, MODE_UDS_OFF_ACKNOWLEDGED, MODE_ELM_DATA_REQUESTED)) {
        ctx.commands.StartStreaming();
        return ExchangeOutcome::Stopped;
    }
    ctx.link.binaryMode = true;
    (void)ctx.commands.SendCommand("GETELM");

    bool received = false;
    for (int poll = 0; poll < kElmDataPolls && !received; ++poll) {
        ctx.clock.sleepMs(kElmDataPollMs);
        received = ctx.session.mode.load() == MODE_ELM_DATA_RECEIVED;
    }
    // Left set, the listening thread would take every later line for a block.
    ctx.link.binaryMode = false;
    if (received) {
        data = ctx.block.header;
        ctx.view.ShowStatusMessage(false, kElmDataReceivedText);
    } else {
        ctx.debug.debugText("Timed out waiting for ELM data");
    }
    ctx.commands.StartStreaming();
    return received ? ExchangeOutcome::Done : ExchangeOutcome::NoAnswer;
}

}  // namespace oriel
