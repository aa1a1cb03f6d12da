// The program's one owner object: the installation record, the session state, the main
// window's view, the vehicle and sensor editors, the files, the ECU link and the state of the
// main dialog's workflow.
#pragma once

#include <string>

#include "fitting_tests/DiagnosticDataWriter.h"
#include "fitting_tests/DiagnosticMode.h"
#include "fitting_tests/DiagnosticModeStep.h"
#include "fitting_tests/DiagramTestScreen.h"
#include "fitting_tests/ElmProcedure.h"
#include "fitting_tests/TestRunner.h"
#include "installation/InstallationFiles.h"
#include "installation/SharedInstallationRecord.h"
#include "link/EcuConnection.h"
#include "link/EcuLink.h"
#include "link/FirmwareUpload.h"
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
#include "ui/DataPageContext.h"
#include "ui/DiagnosticCommandContext.h"
#include "ui/ElmCommandContext.h"
#include "ui/FirmwareCommandContext.h"
#include "ui/MainWindowDiagnosticScreen.h"
#include "ui/MainWindowEditorView.h"
#include "ui/TestCommandContext.h"
#include "ui/TransferCommandContext.h"
#include "view/MainWindowView.h"

namespace oriel {

/// What the program hands the session: the platform, the path table, the serial device
/// and the main dialog's window with its controls and drawing surface. All outlive it.
struct SessionServices {
    Platform& platform;
    const DataPaths& paths;
    SerialDevice& serial;
    Controls& controls;
    Canvas& canvas;
    DialogWindow& window;
};

/// The program's one owner object, built once before the main dialog starts; its members are
/// built in the order they are listed. Each family of commands gets a narrow context with just
/// what it uses; the main dialog, which routes every command, is its only friend. The listening
/// thread is started by StartListening and stopped, at the latest, when the object goes.
class InstallationSession {
public:
    explicit InstallationSession(const SessionServices& services);
    ~InstallationSession();
    InstallationSession(const InstallationSession&) = delete;
    InstallationSession& operator=(const InstallationSession&) = delete;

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

    /// The commands of the data pages and the installation start.
    DataPageContext dataPageContext();

    // What the start-up and the tests look at.
    SessionState& state() { return session_; }
    SharedInstallationRecord& record() { return record_; }
    PageWorkflowState& workflow() { return workflow_; }
    const VehicleEditor& vehicleForm() const { return vehicleForm_; }
    const SensorEditor& sensorForm() const { return sensorForm_; }
    EcuLink& link() { return link_; }
    MainWindowView& view() { return view_; }
    InstallationFiles& installationFiles() { return installationFiles_; }
    ComPortSelection& comPorts() { return comPorts_; }

private:
    friend class MainDialog;

    EditorContext editorContext();
    /// The Send Firmware command.
    FirmwareCommandContext firmwareCommandContext();
    /// The test buttons.
    TestCommandContext testCommandContext();
    /// Export to ECU and the Comms menu's fetches.
    TransferCommandContext transferCommandContext();
    /// The "Diagnostic Mode..." command.
    DiagnosticCommandContext diagnosticCommandContext();
    /// What the installation tests work with.
    TestStepServices testStepServices();
    /// The ELM button and the ELM menu.
    ElmCommandContext elmCommandContext();

    Platform& platform_;
    const DataPaths& paths_;
    SerialDevice& serial_;
    Controls& controls_;
    Canvas& canvas_;
    DialogWindow& window_;

    SharedInstallationRecord record_;
    SessionState session_;
    MainWindowView view_;
    MainWindowEditorView editorView_;
    InstallationFiles installationFiles_;
    EcuLink link_;
    DiagnosticDataWriter diagnosticWriter_;
    MainWindowDiagnosticScreen diagnosticScreen_;
    DiagnosticMode diagnostic_;
    DiagramTestScreen testScreen_;
    ElmProcedure elm_;
    TestRunner testRunner_;
    EcuConnection connection_;
    FirmwareUpload firmwareUpload_;
    ComPortSelection comPorts_;
    VehicleEditor vehicleForm_;
    SensorEditor sensorForm_;

    PageWorkflowState workflow_;
    /// "Oriel® Vantage  1.3.1", shown in the window and the About dialog.
    std::string titleText_;
};

}  // namespace oriel
