/*
 * Builds the program's owner object from the services, starts and stops its two threads, lays out
 * the main window for the current mode and prepares the screen for tests. Members are built in
 * declaration order, and several take references to members built earlier: the view takes record
 * and session, the test runner takes the link's mailbox, and the COM port list takes the link's
 * state.
 */
#include "ui/MainWindow.h"

#include "resources/ControlIds.h"

namespace oriel {

namespace {

// Both editors get the same context. Every member it names is declared, and so built, before
// vehicleForm and sensorForm.
EditorContext editorContext(MainWindow& w) {
    return EditorContext{w.record, w.installationFiles, w.controls, w.view,
                         w.editorView, w.session, w.platform.dialogs, w.platform.debug};
}

}  // namespace

void MainWindow::StartListening() {
    link.Start();
    testRunner.Start();
}

bool MainWindow::StopListening(int timeoutMs) {
    // The link first: its stop frees a listening thread that waits to hand over a record.
    const bool stopped = link.Stop(timeoutMs);
    // The test thread is stopped even when the link did not stop in time; only the link's result
    // is returned.
    testRunner.Stop();
    return stopped;
}

MainWindow::MainWindow(const MainWindowServices& services)
    : platform(services.platform),
      paths(services.paths),
      serial(services.serial),
      controls(services.controls),
      canvas(services.canvas),
      window(services.window),
      view(ScreenMetrics::forScreen(platform.screen.size().width, platform.screen.size().height), controls, canvas,
           platform.debug, record, session),
      editorView(view),
      installationFiles(record, platform.dialogs, platform.files, platform.clock, platform.debug),
      link(EcuLinkServices{serial, session, platform.dialogs, view, platform.clock, platform.debug}),
      testRunner(link.mailbox),
      pending(view),
      connection(ConnectionServices{link, record, installationFiles, view, platform.dialogs, platform.sound,
                                    platform.files, platform.clock, platform.debug,
                                    paths.GetDataPath(PATH_AUDIO), paths.GetDataPath(PATH_FIRMWARE)},
                 ConnectionActions{
                     .uploadFirmware = [this] { return pending.UploadFirmware(); },
                     .enableSendFirmware = [this](bool enabled) {
                         controls.setMenuItemEnabled(menu_item::SendFirmware, enabled);
                     },
                     .refreshDiagram = [this] { view.diagram().ClearDiagramArea(); },
                 }),
      comPorts(controls, serial, link.state, platform.files, view, platform.debug,
               paths.GetDataPath(PATH_COM_PORT_CONFIG)),
      vehicleForm(editorContext(*this), paths.GetDataPath(PATH_LAST_VEHICLE_CONFIG)),
      sensorForm(editorContext(*this), paths.GetDataPath(PATH_LAST_SENSOR_CONFIG)) {
    // The saved COM port configuration is read as the last step of construction, after comPorts
    // and everything it references exist.
    comPorts.ReadConfiguration();
}

void MainWindow::ApplyModeLayout() {
    controls.move(control::Logo, {229, 32, 162, 47});
    view.LayoutControls();
    // The port list is refilled on every layout.
    comPorts.EnumeratePorts();
    PageControls& pages = view.pages();
    // Modes other than these three leave the page controls and File menu as they were.
    switch (session.mode.load()) {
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

void MainWindow::PrepareTestScreen() {
    DiagramView& diagram = view.diagram();
    // Cleared first, then the vehicle, then the sensors, in that order.
    diagram.ClearDiagramArea();
    diagram.DrawVehicleDiagram();
    diagram.DrawSensors();
    view.pages().ShowVehicleControls(false);
    view.pages().ShowSensorControls(false);
}

bool MainWindow::vehiclePageCurrent() const {
    // The atomic mode is read once, so both comparisons see the same value even if another thread
    // changes it.
    const std::int32_t mode = session.mode;
    if (mode == MODE_VEHICLE_PAGE) return true;
    if (mode == MODE_SENSOR_PAGE) return false;
    // In any other mode, such as a test or the start, vehiclePage tells which page was shown last.
    return vehiclePage;
}

}  // namespace oriel
