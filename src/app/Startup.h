// The program's start-up sequence: folders, single instance, display size, welcome dialog,
// then the main dialog until it closes.
#pragma once

#include <functional>

#include "platform/Platform.h"
#include "program/DataPaths.h"

namespace oriel {

inline constexpr const char* kInstanceLockName = "ConfigSoftwareRunning";
inline constexpr int kInstanceLockWaitMs = 3000;

/// Runs the main dialog; the argument is the welcome dialog's choice (true: new installation).
using MainDialogRunner = std::function<void(bool newInstallation)>;

/// Returns the program's exit code, which is always 0.
int RunStartup(Platform& platform, const DataPaths& paths, const MainDialogRunner& runMainDialog);

}  // namespace oriel
