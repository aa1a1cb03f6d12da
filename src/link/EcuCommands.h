// The basic exchanges with the ECU: connect and identify, disconnect, pause, and starting and
// stopping the live data stream with its heartbeats.
#pragma once

#include <cstdint>
#include <string_view>

#include "link/LinkState.h"
#include "link/SerialPort.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "session/SessionState.h"

namespace oriel {

struct ConnectResult {
    bool connected = false;  ///< the ECU answered: identified (mode 1) or in download mode (25)
    /// Why the port could not be opened; None when it opened (or was open already).
    SerialOpenFailure openFailure = SerialOpenFailure::None;
};

class EcuCommands {
public:
    EcuCommands(SerialPort& port, SessionState& session, LinkState& link, Clock& clock, DebugOutput& debug)
        : port_(port), session_(session), link_(link), clock_(clock), debug_(debug) {}

    /// Opens the configured port when it is not open, sends "ver" and waits about 3.1 s for
    /// the identity line (then mode 1, connected and supervised) or "DL" (mode 25). A port
    /// that gave no answer is closed again, so that the next try opens the port then chosen.
    ConnectResult ConnectToEcu();
    /// Sends "DAQOFF"; when connected, closes the port and ends the connection (true).
    bool DisconnectFromEcu();
    /// Sends "DAQPAUSE"; true when it went out whole.
    bool PauseData();
    /// "HBON", "UDSON" (mode 1), "DAQUNPAUSE", 100 ms apart, then heartbeat supervision on.
    void StartStreaming();
    /// Supervision off, "DAQPAUSE", "UDSOFF" (mode 11), "HBOFF", 100 ms apart. True when the
    /// pause went out whole and "UDSOFF" went out.
    bool StopStreaming();
    /// Writes one command line.
    std::uint32_t SendCommand(std::string_view command) { return port_.WritePort(true, command); }

private:
    void endConnection();

    SerialPort& port_;
    SessionState& session_;
    LinkState& link_;
    Clock& clock_;
    DebugOutput& debug_;
};

}  // namespace oriel
