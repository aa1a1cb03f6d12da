// The entry point of oriel-vantage: wires the Qt and POSIX platform in and runs the start-up.

#include <QApplication>

#include "app/DataPaths.h"
#include "app/ProgramTitle.h"
#include "app/Startup.h"
#include "installation/SharedInstallationRecord.h"
#include "platform/Platform.h"
#include "platform/TracedDialogs.h"
#include "platform/posix/BrokenPipe.h"
#include "platform/posix/PlayerProcessSound.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixFolders.h"
#include "platform/posix/PosixInstanceLock.h"
#include "platform/posix/StderrDebugOutput.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/MainDialogWindow.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtResources.h"
#include "platform/qt/QtScreen.h"
#include "platform/qt/QtShell.h"
#include "resources/ControlIds.h"
#include "ui/view/MainWindowView.h"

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

    return RunStartup(platform, paths, [&](bool /*newInstallation*/) {
        MainDialogWindow window;
        window.setWindowTitle(toQString(programCaption()));
        const ScreenSize size = screen.size();
        window.fillScreen(size.width, size.height);

        // Until the workflow drives it, the window shows its controls, the vehicle page and
        // the default vehicle.
        SharedInstallationRecord record;
        SessionState session;
        MainWindowView view(ScreenMetrics::forScreen(size.width, size.height), window.controls(), window.canvas(),
                            debug, record, session);
        window.controls().move(control::Logo, {229, 32, 162, 47});
        view.LayoutControls();
        session.mode = MODE_VEHICLE_PAGE;
        view.pages().ShowVehicleControls(true);
        view.pages().EnableFileMenu(true);
        view.pages().ShowSensorControls(false);
        window.controls().setText(control::TitleText, programTitleLine());
        view.ShowConnectionState("Disconnected");
        window.setPaintSequence([&view] { view.PaintWindow({kNoFile, kNoFile}); });
        session.mode = MODE_IDLE;
        window.exec();
    });
}
