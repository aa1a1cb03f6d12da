// The Comms menu's Send Firmware: the connected ECU is put into download mode, and the
// reconnect that follows offers it the firmware upload.
#pragma once

#include "ui/FirmwareCommandContext.h"

namespace oriel {

class FirmwareCommands {
public:
    explicit FirmwareCommands(const FirmwareCommandContext& context) : context_(context) {}

    /// Pauses the live data, sends "DLMODE", disconnects and reconnects; the reconnect finds
    /// the ECU in download mode and, once the fitter agrees, uploads the firmware. Other
    /// commands are refused until it has ended.
    void SendFirmware();

private:
    FirmwareCommandContext context_;
};

}  // namespace oriel
