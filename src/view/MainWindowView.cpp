/*
 * Presents the main window as a StatusView. Status and connection lines go straight to the
 * DiagramView, while the test-button decisions come from testControlsState and are applied to the
 * controls here. PaintWindow draws the diagram layers inside one CanvasBatch, and once the batch
 * ends it refreshes the controls, the installation label and the file line. The guide flags are
 * atomics that setGuideRequests and requestFirstAxleGuide set and each paint reads. The vehicle or
 * sensor wording follows the session mode, and otherwise falls back to the page PageControls
 * showed last.
 */
#include "view/MainWindowView.h"

#include "resources/ControlIds.h"
#include "view/ControlLayout.h"
#include "view/TestButtonRules.h"
#include "view/TextAreas.h"

namespace oriel {

// The metrics are held only by diagram_; metrics() reads them back from there.
MainWindowView::MainWindowView(const ScreenMetrics& metrics, Controls& controls, Canvas& canvas,
                               DebugOutput& debug, const SharedInstallationRecord& record,
                               const SessionState& session)
    : controls_(controls),
      canvas_(canvas),
      debug_(debug),
      record_(record),
      session_(session),
      diagram_(metrics, canvas, debug, record, session),
      pages_(controls, record) {}

void MainWindowView::ShowStatusMessage(bool red, const std::string& text) { diagram_.ShowStatusMessage(red, text); }

void MainWindowView::ShowConnectionState(const std::string& text) { diagram_.ShowConnectionState(text); }

void MainWindowView::RefreshControls() {
    // Every button is decided from this one snapshot of the record, taken with the current mode
    // and connection.
    const TestControlsState state = testControlsState(record_.snapshot(), session_.mode, session_.connected);
    for (const TestButtonState& button : state.buttons) {
        controls_.enable(button.id, button.enabled);
        // A button whose state has no caption keeps the text it already shows.
        if (button.caption) controls_.setText(button.id, *button.caption);
    }
    // Items are only enabled here; the list holds at most the running menu mode's item.
    for (int item : state.menuItemsToEnable) controls_.setMenuItemEnabled(item, true);
    diagram_.DrawStatusStrips();
}

void MainWindowView::LayoutControls() {
    for (const ControlPlacement& placement : controlLayout(metrics())) controls_.move(placement.id, placement.rect);
    canvas_.invalidate();
}

void MainWindowView::ShowInstallationLabel() {
    // While a test or exchange runs, or its result is pending, the page column is the test's.
    const std::int32_t mode = session_.mode;
    // In these modes the group is hidden and nothing is drawn for the installation label.
    if (IsTestColumnShown(mode)) {
        controls_.show(control::FilesGroup, false);
        return;
    }
    controls_.move(control::FilesGroup, kFilesGroupRect);
    controls_.show(control::FilesGroup, true);
    diagram_.DrawInstallationLabel();
}

// Only the two page modes decide directly; every other mode uses the page shown last.
bool MainWindowView::vehicleWording() const {
    const std::int32_t mode = session_.mode;
    if (mode == MODE_VEHICLE_PAGE) return true;
    if (mode == MODE_SENSOR_PAGE) return false;
    return pages_.vehiclePageShown();
}

void MainWindowView::ShowFilePanel(bool warn, const std::string& fileName) {
    // Outside data entry the file line is neither drawn nor warned about.
    if (!IsDataEntryMode(session_.mode)) return;
    const bool vehicle = vehicleWording();
    if (warn) {
        diagram_.ShowStatusMessage(true, vehicle ? "Please save the vehicle data or load in a previous file."
                                                 : "Please save the sensor data or load in a previous file.");
    }
    diagram_.DrawFilePanel(warn, vehicle, fileName);
}

// Each flag is stored independently, but a paint draws only one guide: height band before spacing
// before first sensor.
void MainWindowView::setGuideRequests(const GuideRequests& requests) {
    guideHeightBand_ = requests.heightBand;
    guideSpacing_ = requests.spacing;
    guideFirstSensor_ = requests.firstSensor;
}

void MainWindowView::requestFirstAxleGuide() {
    // The flag is set before drawing so the next paints of the vehicle page keep redrawing the
    // guide.
    guideFirstAxle_ = true;
    diagram_.DrawFirstAxleGuide();
}

void MainWindowView::PaintWindow(const PaintFileNames& files) {
    // Without a surface the paint logs, tries to create one, and skips everything else if that
    // fails, including the control refresh.
    if (!canvas_.hasSurface()) {
        debug_.debugText("No graphics object");
        if (!canvas_.createSurface()) return;
    }
    {
        // The batch ends at the closing brace, so every diagram draw below falls inside it.
        CanvasBatch batch(canvas_);
        diagram_.DrawVehicleDiagram();
        diagram_.DrawFrame();
        diagram_.FillHeaderBand();
        if (session_.mode == MODE_VEHICLE_PAGE && guideFirstAxle_) {
            const bool firstAxleMissing = record_.read([](const InstallationRecord& record) {
                // A distance under 0.001 counts as missing, e.g. 0.0005; with no axles the guide
                // is not drawn.
                return record.axleCount > 0 && record.axleDistance[0] < 0.001;
            });
            if (firstAxleMissing) {
                diagram_.DrawFirstAxleGuide();
            } else {
                // Once the first axle has a distance the guide stops for good until
                // requestFirstAxleGuide sets the flag again.
                guideFirstAxle_ = false;
            }
        }
        if (session_.mode == MODE_SENSOR_PAGE) {
            if (guideHeightBand_) diagram_.DrawHeightBandGuide();
            else if (guideSpacing_) diagram_.DrawSpacingGuide();
            else if (guideFirstSensor_) diagram_.DrawFirstSensorGuide();
            // The rules panel is shown on every paint of the sensor page, with or without a guide.
            diagram_.ShowRulesPanel();
        }
        diagram_.DrawSensors();
    }
    // The controls are set outside any drawing batch: a worker thread's drawing never waits
    // for them.
    RefreshControls();
    ShowInstallationLabel();
    // The file name is picked with the same wording as the panel, and without a warning.
    ShowFilePanel(false, vehicleWording() ? files.vehicleFile : files.sensorFile);
}

}  // namespace oriel
