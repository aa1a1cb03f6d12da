/*
 * Builds and wires the program's owner object: each member is built from the platform services and
 * from members declared before it. Command contexts give each family of commands references into
 * those members, plus callbacks back into the session. StartListening starts the ECU link and the
 * test runner. StopListening and the destructor stop them in that order and close the diagnostic
 * run. ApplyModeLayout and PrepareTestScreen are the two screen setups that the callbacks reach.
 */
#include "ui/InstallationSession.h"

#include "fitting_tests/ElmSteps.h"
#include "resources/ControlIds.h"
#include "ui/TestCommands.h"

namespace oriel {

void InstallationSession::StartListening() {
    // The link is started before the test runner, which was built on the link's mailbox.
    link_.Start();
    testRunner_.Start();
}

InstallationSession::~InstallationSession() {
    // Whoever owns the session, no thread outlives what it uses: a listening thread that did
    // not stop in its time is waited for here (it ends once its box is answered).
    (void)StopListening(kStopWaitForeverMs);
}

bool InstallationSession::StopListening(int timeoutMs) {
    // The link first: its stop frees a listening thread that waits to hand over a record.
    const bool stopped = link_.Stop(timeoutMs);
    // The test runner is stopped whatever the link's result; only the link's stop decides the
    // return value.
    testRunner_.Stop();
    // The records of a diagnostic run taken since its last write are not lost on closing.
    diagnostic_.Close();
    return stopped;
}

// Members are initialised in declaration order, which this list follows, so record_, session_,
// view_, link_, diagnostic_ and elm_ exist before the members that take references to them. The
// uploadFirmware callback uses firmwareUpload_, which is built after connection_, so that callback
// must not run during construction.
InstallationSession::InstallationSession(const SessionServices& services)
    : platform_(services.platform),
      paths_(services.paths),
      serial_(services.serial),
      controls_(services.controls),
      canvas_(services.canvas),
      window_(services.window),
      view_(ScreenMetrics::forScreen(platform_.screen.size().width, platform_.screen.size().height), controls_, canvas_,
           platform_.debug, record_, session_),
      editorView_(view_),
      installationFiles_(record_, platform_.dialogs, platform_.files, platform_.clock, platform_.debug),
      link_(EcuLinkServices{serial_, session_, platform_.dialogs, view_, platform_.clock, platform_.debug}),
      diagnosticWriter_(paths_, platform_.files, platform_.debug),
      diagnosticScreen_(view_, controls_),
      diagnostic_(DiagnosticModeServices{session_, platform_.clock, diagnosticWriter_, diagnosticScreen_}),
      testScreen_(view_, view_.diagram()),
      elm_(ElmContext{record_, installationFiles_, session_, view_, controls_, link_.commands, link_.state,
                      link_.block, platform_.dialogs, platform_.clock, platform_.debug}),
      testRunner_(link_.mailbox, testStepServices(),
                  WithElmSteps(withDiagnosticMode(MakeTestSteps(testStepServices()), diagnostic_), elm_)),
      connection_(ConnectionServices{link_, record_, installationFiles_, view_, platform_.dialogs, platform_.sound,
                                    platform_.files, platform_.clock, platform_.debug,
                                    paths_.GetDataPath(PATH_AUDIO), paths_.GetDataPath(PATH_FIRMWARE)},
                 ConnectionActions{
                     .uploadFirmware =
                         [this] { return firmwareUpload_.UploadFirmware() == FirmwareUploadOutcome::Verified; },
                     .enableSendFirmware = [this](bool enabled) {
                         controls_.setMenuItemEnabled(menu_item::SendFirmware, enabled);
                     },
                     .refreshDiagram = [this] { view_.diagram().ClearDiagramArea(); },
                 }),
      firmwareUpload_(FirmwareUploadServices{link_, platform_.files, platform_.dialogs, view_, platform_.clock,
                                             platform_.debug, paths_.GetDataPath(PATH_FIRMWARE)}),
      comPorts_(controls_, serial_, link_.state, platform_.files, view_, platform_.debug,
               paths_.GetDataPath(PATH_COM_PORT_CONFIG)),
      vehicleForm_(editorContext(), paths_.GetDataPath(PATH_LAST_VEHICLE_CONFIG)),
      sensorForm_(editorContext(), paths_.GetDataPath(PATH_LAST_SENSOR_CONFIG)) {
    // The saved COM port configuration is read once, after comPorts_ has been built.
    comPorts_.ReadConfiguration();
}

void InstallationSession::ApplyModeLayout() {
    // The logo gets a fixed rectangle before the rest of the layout, and the COM port list is
    // refilled on every call.
    controls_.move(control::Logo, {229, 32, 162, 47});
    view_.LayoutControls();
    comPorts_.EnumeratePorts();
    PageControls& pages = view_.pages();
    // Only the start-up mode and the two page modes change what is shown. Any other mode, such as
    // a running test, leaves the page controls and the File menu as they were.
    switch (session_.mode.load()) {
        case MODE_INITIALISING:
            pages.ShowVehicleControls(false);
            pages.EnableFileMenu(false);
            pages.ShowSensorControls(false);
            break;
        case MODE_VEHICLE_PAGE:
            pages.ShowVehicleControls(true);
            pages.EnableFileMenu(true);
            pages.ShowSensorControls(false);
            break;
        case MODE_SENSOR_PAGE:
            pages.ShowVehicleControls(false);
            pages.EnableFileMenu(true);
            pages.ShowSensorControls(true);
            break;
        default: break;
    }
}

void InstallationSession::PrepareTestScreen() {
    DiagramView& diagram = view_.diagram();
    // The area is cleared before the vehicle and sensors are drawn, so the new diagram does not
    // land on the previous one.
    diagram.ClearDiagramArea();
    diagram.DrawVehicleDiagram();
    diagram.DrawSensors();
    view_.pages().ShowVehicleControls(false);
    view_.pages().ShowSensorControls(false);
}

// A fresh context on each call holds references to the session's members, so both editors share
// one record, one view and one session state.
EditorContext InstallationSession::editorContext() {
    return EditorContext{record_, installationFiles_, controls_, view_, editorView_,
                         session_, platform_.dialogs, platform_.debug};
}

FirmwareCommandContext InstallationSession::firmwareCommandContext() {
    return FirmwareCommandContext{session_, link_.commands, connection_, view_, platform_.clock};
}

TestCommandContext InstallationSession::testCommandContext() {
    return TestCommandContext{session_, record_, installationFiles_, view_, testScreen_, platform_.dialogs, testRunner_,
                              [this] { PrepareTestScreen(); }};
}

TransferCommandContext InstallationSession::transferCommandContext() {
    return TransferCommandContext{session_, link_, record_, view_, platform_.dialogs,
                                  ReportContext{paths_, platform_.files, platform_.clock, platform_.debug}};
}

DiagnosticCommandContext InstallationSession::diagnosticCommandContext() {
    return DiagnosticCommandContext{session_, diagnostic_, [this] { PrepareTestScreen(); }};
}

TestStepServices InstallationSession::testStepServices() {
    return TestStepServices{record_,       session_, installationFiles_, testScreen_, platform_.sound,
                            paths_,        platform_.clock, link_.commands};
}

ElmCommandContext InstallationSession::elmCommandContext() {
    return ElmCommandContext{session_, record_, installationFiles_, view_, controls_, platform_.dialogs, elm_,
                             [this] { PrepareTestScreen(); },
                             [this] { return TestCommands(testCommandContext()).RunOrSkipElm(); }};
}

// The layout callback lets the page commands lay out the screen for the current mode without
// holding the session itself.
DataPageContext InstallationSession::dataPageContext() {
    return DataPageContext{session_, record_, installationFiles_, view_, vehicleForm_, sensorForm_,
                           platform_.dialogs, platform_.files, paths_, workflow_,
                           [this] { ApplyModeLayout(); }};
}

}  // namespace oriel
