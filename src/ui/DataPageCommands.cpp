/*
 * Runs the File and page commands of the vehicle and sensor pages: switching pages, loading,
 * saving, resetting, reopening the last configuration and unlocking for editing. Each command
 * picks one of two editors through page(). That pairs the editor with its file type, mode value,
 * noun and the record's status field, and the command then drives the shared view, the session
 * mode and the installation file. Commands that open a box hold a ModalOpenScope while it is on
 * screen.
 */
#include "ui/DataPageCommands.h"

#include "installation/FileWarnings.h"
#include "session/ModalOpenScope.h"
#include "ui/FileChoice.h"

namespace oriel {

namespace {

constexpr const char* kEditDataQuestionEnd =
    "      \n\nIf you select \"Yes\" then you will have to repeat all of the tests except the turn test.";

}  // namespace

// The status member pointer lets SaveAs read the right page's test status from a record snapshot.
DataPageCommands::DataPage DataPageCommands::page(bool vehicle) {
    if (vehicle) {
        return {ctx_.vehicleForm, FileType::Vehicle, MODE_VEHICLE_PAGE, "vehicle", &InstallationRecord::vehicleDataStatus};
    }
    return {ctx_.sensorForm, FileType::Sensor, MODE_SENSOR_PAGE, "sensor", &InstallationRecord::sensorDataStatus};
}

void DataPageCommands::showPageControls(bool vehicle) {
    PageControls& pages = ctx_.view.pages();
    pages.ShowVehicleControls(vehicle);
    pages.EnableFileMenu(true);
    pages.ShowSensorControls(!vehicle);
}

void DataPageCommands::setUpAndRefresh(bool vehicle) {
    DataPageEditor& form = page(vehicle).form;
    form.setUpControls();
    form.refresh();
}

// Only disables the fields of a locked page; it never enables them.
void DataPageCommands::greyIfLocked(bool vehicle) {
    if (vehicle && ctx_.vehicleForm.locked()) ctx_.view.pages().EnableVehicleFields(false);
    if (!vehicle && ctx_.sensorForm.locked()) ctx_.view.pages().EnableSensorFields(false);
}

void DataPageCommands::VehicleDetails() {
    ctx_.workflow.vehiclePage = true;
    ctx_.session.mode = MODE_VEHICLE_PAGE;
    showPageControls(true);
    ctx_.view.diagram().ClearDiagramArea();
    setUpAndRefresh(true);
    greyIfLocked(true);
}

void DataPageCommands::SensorDetails() {
    ctx_.workflow.vehiclePage = false;
    ctx_.session.mode = MODE_SENSOR_PAGE;
    showPageControls(false);
    ctx_.view.diagram().ClearDiagramArea();
    setUpAndRefresh(false);
    ctx_.view.diagram().DrawHeightLimitsGuide();
    greyIfLocked(false);
}

// A failed load returns false before the mode, the view or the diagram is touched.
bool DataPageCommands::LoadVehicleFile(const std::string& path) {
    if (!ctx_.vehicleForm.loadFile(path)) return false;
    // The page is shown with the rows of the axles just loaded (also when it was shown before).
    ctx_.session.mode = MODE_VEHICLE_PAGE;
    showPageControls(true);
    ctx_.view.diagram().ClearDiagramArea();
    ctx_.view.diagram().DrawVehicleDiagram();
    setUpAndRefresh(true);
    greyIfLocked(true);
    return true;
}

bool DataPageCommands::LoadSensorFile(const std::string& path) {
    // This is read before the load. The mode is set to the sensor page at the end of every
    // successful load, whether the page was shown or not.
    const bool sensorPageShown = ctx_.session.mode == MODE_SENSOR_PAGE;
    if (!ctx_.sensorForm.loadFile(path)) return false;
    // Rows of sensors just loaded must appear on a page that is shown; a page that is not shown
    // (the start) stays hidden.
    if (sensorPageShown) ctx_.view.pages().ShowSensorControls(true);
    ctx_.view.diagram().ClearDiagramArea();
    setUpAndRefresh(false);
    if (sensorPageShown) greyIfLocked(false);
    ctx_.view.diagram().DrawVehicleDiagram();
    ctx_.session.mode = MODE_SENSOR_PAGE;
    return true;
}

void DataPageCommands::RestoreVehiclePage() {
    showPageControls(true);
    greyIfLocked(true);
}

void DataPageCommands::Open() {
    ModalOpenScope boxOpen(ctx_.session.modalOpen);
    const bool vehicle = ctx_.workflow.vehiclePage;
    ctx_.session.mode = page(vehicle).mode;
    // The mode was set before the file box opens, so it names the page even when the fitter
    // cancels.
    const auto path = ShowFileDialog(ctx_.dialogs, ctx_.files, ctx_.paths, page(vehicle).fileType, false);
    if (path) {
        // The box flag is cleared before loading, so the load and the installation save run with
        // modalOpen false. On cancel the scope stays set through the not-loaded box.
        boxOpen.release();
        if (vehicle) {
            (void)LoadVehicleFile(*path);
        } else {
            (void)LoadSensorFile(*path);
        }
        showInstallationSave(ctx_.installationFiles.saveInstallationFile());
    } else {
        showDataNotLoaded(ctx_.dialogs, vehicle);
    }
}

void DataPageCommands::SaveAs() {
    // Only a page mode changes which page is saved; in any other mode the page last recorded in
    // workflow.vehiclePage is used.
    const std::int32_t mode = ctx_.session.mode;
    if (mode == MODE_VEHICLE_PAGE) ctx_.workflow.vehiclePage = true;
    if (mode == MODE_SENSOR_PAGE) ctx_.workflow.vehiclePage = false;
    ModalOpenScope boxOpen(ctx_.session.modalOpen);
    const DataPage shown = page(ctx_.workflow.vehiclePage);
    const std::string noun = shown.noun;
    const auto path = ShowFileDialog(ctx_.dialogs, ctx_.files, ctx_.paths, shown.fileType, true);
    if (!path) {
        showWarningBox(ctx_.dialogs, "Error Saving Data", "The " + noun + " data has not been saved.");
    } else if (!shown.form.saveToFile(*path)) {
        ctx_.view.ShowStatusMessage(true, "The " + noun + " file could not be saved.");
    } else {
        ctx_.view.ShowStatusMessage(false, "The " + noun + " data has been saved.");
        ctx_.view.ShowFilePanel(false, shown.form.fileName());
        // A complete page that now has its file is accepted at once, without another Enter.
        shown.form.refresh();
    }
    // This runs whatever the outcome of the file box: the page is locked whenever the record's
    // status for it is TEST_SUCCESS, and the installation file is saved each time.
    if (ctx_.record.snapshot().*shown.status == TEST_SUCCESS) shown.form.lock();
    saveInstallationFile();
}

void DataPageCommands::ResetForm() {
    const bool vehicle = ctx_.workflow.vehiclePage;
    DiagramView& diagram = ctx_.view.diagram();
    ctx_.session.mode = page(vehicle).mode;
    diagram.ClearDiagramArea();
    DataPageEditor& form = page(vehicle).form;
    // The data is cleared before the controls are set up and the layout applied, so the refresh
    // sees an empty page. The sensor page's distance scale is drawn again because the diagram area
    // was cleared.
    form.clearData();
    form.setUpControls();
    ctx_.applyModeLayout();
    form.refresh();
    if (!vehicle) diagram.DrawDistanceScale();
    form.setFileName(kNoFile);
    ctx_.view.ShowFilePanel(false, form.fileName());
}

void DataPageCommands::LastConfiguration() {
    const bool vehicle = ctx_.workflow.vehiclePage;
    DiagramView& diagram = ctx_.view.diagram();
    if (vehicle) {
        ctx_.session.mode = MODE_VEHICLE_PAGE;
        // The mode moves to the page even when there is nothing to load. The vehicle branch
        // reports the failure, while the sensor branch returns silently and redraws no diagram.
        if (!ctx_.vehicleForm.loadLastConfiguration()) {
            ctx_.view.ShowStatusMessage(true, "There is no vehicle configuration file to open.");
            return;
        }
        ctx_.view.pages().ShowVehicleControls(true);
        ctx_.vehicleForm.setUpControls();
        diagram.ClearDiagramArea();
        ctx_.vehicleForm.refreshVehicleEditor();
        diagram.DrawVehicleDiagram();
        diagram.DrawSensors();
        return;
    }
    ctx_.session.mode = MODE_SENSOR_PAGE;
    if (!ctx_.sensorForm.loadLastConfiguration()) return;
    ctx_.view.pages().ShowSensorControls(true);
    ctx_.sensorForm.setUpControls();
    diagram.ClearDiagramArea();
    ctx_.sensorForm.refreshSensorEditor();
}

void DataPageCommands::EditData() {
    ModalOpenScope boxOpen(ctx_.session.modalOpen);
    const bool vehicle = ctx_.vehiclePageCurrent();
    const std::string question = std::string("Are you sure you want to edit the ") +
                                 page(vehicle).noun + " details?" + kEditDataQuestionEnd;
    // Only Yes unlocks the page; any other answer leaves it as it was.
    const MessageResult answer = ctx_.dialogs.showMessageBox({
        .caption = "Edit Data Warning",
        .text = question,
        .buttons = MessageButtons::YesNo,
        .icon = MessageIcon::Question,
        .defaultButton = 1,
    });
    if (answer == MessageResult::Yes) {
        if (vehicle) {
            ctx_.vehicleForm.unlockForEditing();
        } else {
            ctx_.sensorForm.unlockForEditing();
        }
    }
}

void DataPageCommands::showInstallationSave(const FileResult& saved) {
    // The message is shown as an error exactly when the result converts to false.
    ctx_.view.ShowStatusMessage(!saved, installationSaveText(saved));
}

void DataPageCommands::saveInstallationFile() {
    const FileResult saved = ctx_.installationFiles.saveInstallationFile();
    // Only a failure is worth the message area here: the page's own message stays.
    if (!saved) ctx_.view.ShowStatusMessage(true, installationSaveText(saved));
}

}  // namespace oriel
