// What the two ELM procedures work with.
#pragma once

#include "installation/InstallationFiles.h"
#include "installation/SharedInstallationRecord.h"
#include "link/EcuCommands.h"
#include "link/LinkState.h"
#include "link/ReceivedBlock.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/DebugOutput.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"
#include "view/StatusView.h"

namespace oriel {

/// Every member is owned by the installation session and outlives the procedures.
struct ElmContext {
    SharedInstallationRecord& record;
    InstallationFiles& installationFiles;
    SessionState& session;
    StatusView& view;
    /// The "Run ELM" and "Check ELM" menu items' ticks.
    Controls& controls;
    EcuCommands& commands;
    LinkState& link;
    /// Where the block handler keeps the answer to "GETELM".
    const ReceivedBlock& block;
    Dialogs& dialogs;
    Clock& clock;
    DebugOutput& debug;
};

}  // namespace oriel
