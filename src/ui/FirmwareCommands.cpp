#include "ui/FirmwareCommands.h"

#include "session/ModalOpenScope.h"
#include "session/Mode.h"

namespace oriel {

namespace {

constexpr int kPauseSettleMs = 500;
/// Time for the ECU to enter download mode, and again for the line to settle after the port closed.
constexpr int kReconnectWaitMs = 2500;

}  // namespace

void FirmwareCommands::SendFirmware() {
    const FirmwareCommandContext& c = context_;
    ModalOpenScope running(c.session.modalOpen);
    (void)c.commands.PauseData();
    c.clock.sleepMs(kPauseSettleMs);
    if (c.commands.SendCommand("DLMODE") != 7) {
        // Nothing reached the ECU (the port is not open, or the line is gone).
        c.view.ShowStatusMessage(true, "The ECU could not be asked to take new firmware. Connect to the ECU, then "
                                       "choose Send Firmware again.");
        return;
    }
    c.session.mode = MODE_DOWNLOAD_READY;
    c.view.ShowStatusMessage(false, "Will re-connect to the ECU.  Please wait...");
    c.clock.sleepMs(kReconnectWaitMs);
    if (c.commands.DisconnectFromEcu()) {
        c.view.ShowConnectionState("Disconnected");
        c.view.ShowStatusMessage(false, "Disconnected from ECU.");
    }
    c.view.RefreshControls();
    c.clock.sleepMs(kReconnectWaitMs);
    c.view.ShowStatusMessage(false, "Connecting to the ECU.  Please wait...");
    c.connection.ConnectSequence();
}

}  // namespace oriel
