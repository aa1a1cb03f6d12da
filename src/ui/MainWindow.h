// The program's one owner object: the installation record, the session state, the main
// window's view, the vehicle and sensor editors, the files, the ECU link and the state of the
// main dialog's workflow.
#pragma once

#include <string>

#include "fitting_tests/TestRunner.h"
#include "installation/InstallationFiles.h"
#include "installation/SharedInstallationRecord.h"
#include "link/EcuConnection.h"
#include "link/EcuLink.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/DialogWindow.h"
#include "platform/Platform.h"
#include "platform/SerialDevice.h"
#include "program/DataPaths.h"
#include "rules/SensorEditor.h"
#include "rules/VehicleEditor.h"
#include "session/SessionState.h"
#include "ui/ComPortSelection.h"
#include "ui/MainWindowEditorView.h"
#include "ui/PendingFeatures.h"
#include "view/MainWindowView.h"

namespace oriel {

/// What the program hands the main window: the platform, the path table, the serial device
/// and the main dialog's window with its controls and drawing surface. All outlive it.
struct MainWindowServices {
    Platform& platform;
    const DataPaths& paths;
    SerialDevice& serial;
    Controls& controls;
    Canvas& canvas;
    DialogWindow& window;
};

/// Built once, before the main dialog starts; its members are public and built in the order
/// they are listed. The listening thread is started by StartListening and stopped, at the
/// latest, when the object goes.
class MainWindow {
public:
    explicit MainWindow(const MainWindowServices& services);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    /// Starts the listening thread, which idles until a port is opened, and the test thread.
    void StartListening();
    /// Stops both threads; false when the listening thread did not end within `timeoutMs`.
    [[nodiscard]] bool StopListening(int timeoutMs);

    /// Places every control for the screen, refills the COM port list and shows the controls
    /// of the page that `mode` names (none while the program starts).
    void ApplyModeLayout();
    /// The common first step of every test, ELM and diagnostic start: the diagram drawn afresh
    /// and both pages hidden.
    void PrepareTestScreen();
    /// True when the vehicle page is the current data page: `mode` names the page when it is 2
    /// or 3, else the page shown last decides.
    bool vehiclePageCurrent() const;

    Platform& platform;
    const DataPaths& paths;
    SerialDevice& serial;
    Controls& controls;
    Canvas& canvas;
    DialogWindow& window;

    SharedInstallationRecord record;
    SessionState session;
    MainWindowView view;
    MainWindowEditorView editorView;
    InstallationFiles installationFiles;
    EcuLink link;
    TestRunner testRunner;
    PendingFeatures pending;
    EcuConnection connection;
    ComPortSelection comPorts;
    VehicleEditor vehicleForm;
    SensorEditor sensorForm;

    /// The welcome dialog's choice; the start-up questions may change it.
    bool newInstallation = true;
    /// True while the vehicle page is the data page that the File menu acts on.
    bool vehiclePage = true;
    /// The installation file chosen at start.
    std::string currentInstallationPath;
    /// "Oriel® Vantage  1.3.1", shown in the window and the About dialog.
    std::string titleText;
};

}  // namespace oriel
