/*
 * Drives the ECU through text commands on the serial port and learns its answers only through the
 * shared `mode`, which the listening thread changes. Each command that expects a reply sets the
 * waiting value first, then polls. Starting and stopping the stream are fixed command sequences
 * with 100 ms pauses; heartbeat supervision is switched on last when starting and off first when
 * stopping.
 */
#include "link/EcuCommands.h"

#include "session/Mode.h"

namespace oriel {

namespace {

constexpr int kPollMs = 100;
constexpr int kIdentityPolls = 31;
constexpr int kStreamingStepMs = 100;

}  // namespace

ConnectResult EcuCommands::ConnectToEcu() {
    if (!port_.IsOpen()) {
        const SerialOpenResult opened = port_.OpenPort(link_.comPort.load());
        if (!opened.opened) {
            debug_.debugText("Com port failed to set up.\n");
            return {false, opened.failure};
        }
    }
    debug_.debugText("Com port set up.\n");
    // The waiting value is in place before the answer can arrive.
    session_.mode = MODE_VERSION_REQUESTED;
    const std::uint32_t written = SendCommand("ver");
    // A whole line is the command's length plus one ("ver" gives 4, "DAQPAUSE" gives 9); when
    // nothing was written at all, the port is closed.
    if (written != 4) {
        if (written == 0) endConnection();
        return {};
    }
    // 31 polls of 100 ms give the ECU about 3.1 s; the listening thread moves `mode` to download
    // or identified when the answer arrives.
    for (int poll = 0; poll < kIdentityPolls; ++poll) {
        clock_.sleepMs(kPollMs);
        const std::int32_t mode = session_.mode.load();
        if (mode == MODE_DOWNLOAD) return {true};
        if (mode == MODE_IDENTIFIED) {
            link_.linkSupervised = true;
            session_.connected = true;
            link_.lastHeartbeatMs = clock_.monotonicMs();
            session_.mode = MODE_IDLE;
            return {true};
        }
    }
    // Left open, the port would be used again by the next connect even after the fitter
    // chose another one.
    endConnection();
    return {};
}

bool EcuCommands::DisconnectFromEcu() {
    (void)SendCommand("DAQOFF");
    if (!session_.connected.load()) return false;
    endConnection();
    return true;
}

void EcuCommands::endConnection() {
    port_.Close();
    session_.connected = false;
    link_.linkSupervised = false;
    debug_.debugText("Disconnected\n");
}

bool EcuCommands::PauseData() { return SendCommand("DAQPAUSE") == 9; }

void EcuCommands::StartStreaming() {
    (void)SendCommand("HBON");
    clock_.sleepMs(kStreamingStepMs);
    (void)SendCommand("UDSON");
    session_.mode = MODE_IDLE;
    // The heartbeat clock restarts before supervision is enabled, so the time spent sending
    // commands does not count as silence.
    link_.lastHeartbeatMs = clock_.monotonicMs();
    clock_.sleepMs(kStreamingStepMs);
    (void)SendCommand("DAQUNPAUSE");
    clock_.sleepMs(kStreamingStepMs);
    link_.superviseHeartbeat = true;
}

bool EcuCommands::StopStreaming() {
    link_.superviseHeartbeat = false;
    const bool paused = PauseData();
    clock_.sleepMs(kStreamingStepMs);
    const std::uint32_t udsOff = SendCommand("UDSOFF");
    session_.mode = MODE_STREAMING_STOPPED;
    link_.lastHeartbeatMs = clock_.monotonicMs();
    clock_.sleepMs(kStreamingStepMs);
    (void)SendCommand("HBOFF");
    clock_.sleepMs(kStreamingStepMs);
    return paused && udsOff != 0;
}

}  // namespace oriel
