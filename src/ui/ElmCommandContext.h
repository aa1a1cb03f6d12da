// What the ELM button and the ELM menu's commands work with.
#pragma once

#include <functional>

#include "fitting_tests/ElmProcedure.h"
#include "installation/InstallationFiles.h"
#include "installation/SharedInstallationRecord.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"
#include "view/StatusView.h"

namespace oriel {

/// Every member is owned by the installation session and outlives the commands.
struct ElmCommandContext {
    SessionState& session;
    SharedInstallationRecord& record;
    InstallationFiles& installationFiles;
    StatusView& view;
    Controls& controls;
    Dialogs& dialogs;
    ElmProcedure& elm;
    /// The common first step of every test start: the diagram afresh, both pages hidden.
    std::function<void()> prepareTestScreen;
    /// The ELM button's run-or-skip prompts: true when the fitter chose to run ELM; a skip is
    /// recorded by them.
    std::function<bool()> askRunOrSkip;
};

}  // namespace oriel
