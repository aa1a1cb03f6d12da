// What the installation tests work with, handed to every test by the runner.
#pragma once

#include "fitting_tests/TestScreen.h"
#include "installation/InstallationFiles.h"
#include "installation/SharedInstallationRecord.h"
#include "link/EcuCommands.h"
#include "platform/Clock.h"
#include "platform/Sound.h"
#include "program/DataPaths.h"
#include "session/SessionState.h"

namespace oriel {

/// Every member is owned by the installation session and outlives the runner. A test reaches
/// them through RunningTest, which keeps a stopped test from writing into the record.
struct TestStepServices {
    SharedInstallationRecord& record;
    SessionState& session;
    InstallationFiles& installationFiles;
    TestScreen& screen;
    Sound& sound;
    /// The Audio folder of the sounds.
    const DataPaths& paths;
    Clock& clock;
    /// The commands a test sends to the ECU (ELM).
    EcuCommands& commands;
};

}  // namespace oriel
