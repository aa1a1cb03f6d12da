// The parts of the program that the vehicle and sensor editors work with.
#pragma once

#include "installation/InstallationFiles.h"
#include "installation/SharedInstallationRecord.h"
#include "platform/Controls.h"
#include "platform/DebugOutput.h"
#include "platform/Dialogs.h"
#include "rules/EditorView.h"
#include "session/SessionState.h"
#include "view/StatusView.h"

namespace oriel {

/// Every member is owned by the main window and outlives the editors.
struct EditorContext {
    SharedInstallationRecord& record;
    InstallationFiles& files;
    Controls& controls;
    StatusView& status;
    EditorView& view;
    SessionState& session;
    Dialogs& dialogs;
    DebugOutput& debug;
};

}  // namespace oriel
