// The entry point of oriel-vantage: builds the Qt and POSIX platform and hands it to the
// start-up and the main dialog's workflow.

#include <QApplication>
#include <cstdlib>

#include "app/Startup.h"
#include "platform/Platform.h"
#include "platform/TracedDialogs.h"
#include "platform/posix/BrokenPipe.h"
#include "platform/posix/PlayerProcessSound.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixFolders.h"
#include "platform/posix/PosixInstanceLock.h"
#include "platform/posix/SerialPortNames.h"
#include "platform/posix/StderrDebugOutput.h"
#include "platform/posix/TermiosSerialDevice.h"
#include "platform/qt/MainDialogWindow.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtResources.h"
#include "platform/qt/QtScreen.h"
#include "platform/qt/QtShell.h"
#include "program/DataPaths.h"
#include "ui/InstallationSession.h"
#include "ui/MainDialog.h"

int main(int argc, char** argv) {
    using namespace oriel;
    ignoreBrokenPipeSignal();

    QApplication application(argc, argv);
    QApplication::setApplicationName("oriel-vantage");
    initialiseQtResources();
    QApplication::setWindowIcon(programIcon());

    StderrDebugOutput debug(StderrDebugOutput::tracingRequested());
    QtDialogs qtDialogs;
    TracedDialogs dialogs(qtDialogs, debug);
    PlayerProcessSound sound;
    QtShell shell;
    QtClock clock;
    PosixInstanceLock instanceLock;
    QtScreen screen;
    PosixFileSystem files;
    PosixFolders folders;
    Platform platform{dialogs, sound, shell, clock, instanceLock, screen, debug, files, folders};

    const DataPaths paths(folders.documentsFolder(),
                          ResolveProgramDataFolder(GetProgramFolder(folders.executablePath()), files));
    if (debug.tracing()) debug.trace(TraceKind::Startup, "program data in " + paths.GetProgramFolder());

    return RunStartup(platform, paths, [&](bool newInstallation) {
        MainDialogWindow qtWindow;
        QtDialogWindow window(qtWindow);
        // Boxes stay above the main window; file dialogs are modal to it.
        qtDialogs.setMainWindow(&qtWindow);
        TermiosSerialDevice serial(SerialPortFolders{PortsFolderIn(paths.GetDocumentsFolder())});
        InstallationSession mainWindow({platform, paths, serial, qtWindow.controls(), qtWindow.canvas(), window});
        if (!RunMainDialog(mainWindow, newInstallation)) {
            // The listening thread still waits on the user-interface thread and uses the
            // window's objects: end here, as the closed window asked, without destroying them.
            std::_Exit(0);
        }
    });
}
