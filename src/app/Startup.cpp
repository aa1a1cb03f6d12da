/*
 * Runs the start-up gates in order: data folders, the single-instance lock, the display check,
 * then the welcome dialog. Each gate that stops the program returns 0 before the later ones run.
 * The main dialog runs only through the caller's runner, so no window is made here.
 */
#include "app/Startup.h"

#include "app/DisplayCheck.h"
#include "program/DataFiles.h"
#include "program/ProgramTitle.h"

namespace oriel {

namespace {

// The box offers only OK, so its answer is dropped and the caller ends the program after it.
void refuseSecondInstance(Dialogs& dialogs) {
    (void)dialogs.showMessageBox({
        .caption = "Program Already Running",
        .text = "The configuration software is already running on this computer.\n\n"
                "Running two or more instances of the configuration software at the same time "
                "will cause unexpected results.\n\n"
                "Click \"OK\" to close this application.",
        .buttons = MessageButtons::Ok,
        .icon = MessageIcon::Warning,
    });
}

/// True when the program should go on to the welcome dialog.
bool passDisplayCheck(Platform& platform) {
    const auto message = displayTooSmallMessage(platform.screen.size());
    if (!message) return true;
    const MessageResult answer = platform.dialogs.showMessageBox({
        .caption = "Display Too Small",
        .text = *message,
        .buttons = MessageButtons::OkCancel,
        .icon = MessageIcon::Question,
    });
    // Cancel, or any answer other than OK, keeps the program going at the small resolution. Only
    // OK leads to closing.
    if (answer != MessageResult::Ok) return true;
    // A failed launch is only traced, and the program still closes as the user chose.
    if (!platform.shell.startDisplaySettings()) {
        platform.debug.debugText("No display-settings program could be started");
    }
    return false;
}

}  // namespace

int RunStartup(Platform& platform, const DataPaths& paths, const MainDialogRunner& runMainDialog) {
    // The folders come first, so that even a copy that is refused makes what is missing.
    CreateDataFolders(paths, platform.files);

    // This waits up to kInstanceLockWaitMs for the lock. On a timeout the user sees the refusal
    // box. If the lock cannot be created at all, the program ends with only a trace line.
    switch (platform.instanceLock.acquire(kInstanceLockName, kInstanceLockWaitMs)) {
        case InstanceLockResult::Acquired: break;
        case InstanceLockResult::TimedOut: refuseSecondInstance(platform.dialogs); return 0;
        case InstanceLockResult::Failed:
            platform.debug.debugText("The single-instance lock could not be created");
            return 0;
    }

    if (!passDisplayCheck(platform)) return 0;

    // Closing the welcome dialog ends the program. Any other choice opens the main dialog, passing
    // true only for NewInstallation.
    const WelcomeChoice choice = platform.dialogs.runWelcomeDialog(programCaption());
    if (choice == WelcomeChoice::Closed) return 0;
    runMainDialog(choice == WelcomeChoice::NewInstallation);
    return 0;
}

}  // namespace oriel
