// The platform services one program run works with, handed to every subsystem at start.
#pragma once

#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/InstanceLock.h"
#include "platform/Screen.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

namespace oriel {

/// The program wires the Qt and POSIX implementations in; tests wire the fakes of test/fakes.
struct Platform {
    Dialogs& dialogs;
    Sound& sound;
    Shell& shell;
    Clock& clock;
    InstanceLock& instanceLock;
    Screen& screen;
    DebugOutput& debug;
    FileSystem& files;
    Folders& folders;
};

}  // namespace oriel
