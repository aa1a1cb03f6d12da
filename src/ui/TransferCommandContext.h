// What the ECU transfer commands work with: Export to ECU and the Comms menu's fetches.
#pragma once

#include "installation/SharedInstallationRecord.h"
#include "link/EcuLink.h"
#include "platform/Dialogs.h"
#include "reports/ReportContext.h"
#include "session/SessionState.h"
#include "view/StatusView.h"

namespace oriel {

/// Every member is owned by the installation session and outlives the command.
struct TransferCommandContext {
    SessionState& session;
    EcuLink& link;
    /// Exported from, and marked exported; its ECU identity is printed with a fetched configuration.
    SharedInstallationRecord& record;
    StatusView& view;
    Dialogs& dialogs;
    /// Where fetched records are saved; its clock paces the waits and its trace takes the details.
    ReportContext reports;
};

}  // namespace oriel
