// What the Send Firmware command works with.
#pragma once

#include "link/EcuCommands.h"
#include "link/EcuConnection.h"
#include "platform/Clock.h"
#include "session/SessionState.h"
#include "view/StatusView.h"

namespace oriel {

/// Every member is owned by the installation session and outlives the command.
struct FirmwareCommandContext {
    SessionState& session;
    EcuCommands& commands;
    /// Reconnects, and finds the ECU in download mode ready for the upload.
    EcuConnection& connection;
    StatusView& view;
    Clock& clock;
};

}  // namespace oriel
