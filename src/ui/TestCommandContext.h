// What the test buttons' start, skip and stop flows work with.
#pragma once

#include <functional>

#include "fitting_tests/TestRunner.h"
#include "fitting_tests/TestScreen.h"
#include "installation/InstallationFiles.h"
#include "installation/SharedInstallationRecord.h"
#include "platform/Dialogs.h"
#include "session/SessionState.h"
#include "view/StatusView.h"

namespace oriel {

/// Every member is owned by the installation session and outlives the commands.
struct TestCommandContext {
    SessionState& session;
    SharedInstallationRecord& record;
    InstallationFiles& installationFiles;
    StatusView& view;
    TestScreen& screen;
    Dialogs& dialogs;
    TestRunner& runner;
    /// The diagram drawn afresh and both data pages hidden, before every test starts.
    std::function<void()> prepareTestScreen;
};

}  // namespace oriel
