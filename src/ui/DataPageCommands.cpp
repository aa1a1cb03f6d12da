#include "ui/DataPageCommands.h"

#include "installation/FileWarnings.h"
#include "ui/FileChoice.h"

namespace oriel {

namespace {

constexpr const char* kEditDataQuestionEnd =
    "      \n\nIf you select \"Yes\" then you will have to repeat all of the tests except the turn test.";

}  // namespace

void DataPageCommands::showPageControls(bool vehicle) {
    PageControls& pages = w_.view.pages();
    pages.ShowVehicleControls(vehicle);
    pages.EnableFileMenu(true);
    pages.ShowSensorControls(!vehicle);
}

void DataPageCommands::setUpAndRefresh(bool vehicle) {
    if (vehicle) {
        w_.vehicleForm.setUpControls();
        w_.vehicleForm.refreshVehicleEditor();
    } else {
        w_.sensorForm.setUpControls();
        w_.sensorForm.refreshSensorEditor();
    }
}

void DataPageCommands::greyIfLocked(bool vehicle) {
    if (vehicle && w_.vehicleForm.locked()) w_.view.pages().EnableVehicleFields(false);
    if (!vehicle && w_.sensorForm.locked()) w_.view.pages().EnableSensorFields(false);
}

void DataPageCommands::VehicleDetails() {
    w_.vehiclePage = true;
    w_.session.mode = MODE_VEHICLE_PAGE;
    showPageControls(true);
    w_.view.diagram().ClearDiagramArea();
    setUpAndRefresh(true);
    greyIfLocked(true);
}

void DataPageCommands::SensorDetails() {
    w_.vehiclePage = false;
    w_.session.mode = MODE_SENSOR_PAGE;
    showPageControls(false);
    w_.view.diagram().ClearDiagramArea();
    setUpAndRefresh(false);
    w_.view.diagram().DrawHeightLimitsGuide();
    greyIfLocked(false);
}

bool DataPageCommands::LoadVehicleFile(const std::string& path) {
    if (!w_.vehicleForm.loadFile(path)) return false;
    // The page is shown with the rows of the axles just loaded (also when it was shown before).
    w_.session.mode = MODE_VEHICLE_PAGE;
    showPageControls(true);
    w_.view.diagram().ClearDiagramArea();
    w_.view.diagram().DrawVehicleDiagram();
    setUpAndRefresh(true);
    greyIfLocked(true);
    return true;
}

bool DataPageCommands::LoadSensorFile(const std::string& path) {
    const bool sensorPageShown = w_.session.mode == MODE_SENSOR_PAGE;
    if (!w_.sensorForm.loadFile(path)) return false;
    // Rows of sensors just loaded must appear on a page that is shown; a page that is not shown
    // (the start) stays hidden.
    if (sensorPageShown) w_.view.pages().ShowSensorControls(true);
    w_.view.diagram().ClearDiagramArea();
    setUpAndRefresh(false);
    if (sensorPageShown) greyIfLocked(false);
    w_.view.diagram().DrawVehicleDiagram();
    w_.session.mode = MODE_SENSOR_PAGE;
    return true;
}

void DataPageCommands::RestoreVehiclePage() {
    showPageControls(true);
    greyIfLocked(true);
}

void DataPageCommands::Open() {
    w_.session.modalOpen = true;
    const bool vehicle = w_.vehiclePage;
    w_.session.mode = vehicle ? MODE_VEHICLE_PAGE : MODE_SENSOR_PAGE;
    const auto path = ShowFileDialog(w_.platform.dialogs, w_.platform.files, w_.paths,
                                     vehicle ? FileType::Vehicle : FileType::Sensor, false);
    if (path) {
        w_.session.modalOpen = false;
        if (vehicle) {
            (void)LoadVehicleFile(*path);
        } else {
            (void)LoadSensorFile(*path);
        }
        showInstallationSave(w_.installationFiles.saveInstallationFile());
    } else {
        showDataNotLoaded(w_.platform.dialogs, vehicle);
    }
    w_.session.modalOpen = false;
}

void DataPageCommands::SaveAs() {
    const std::int32_t mode = w_.session.mode;
    if (mode == MODE_VEHICLE_PAGE) w_.vehiclePage = true;
    if (mode == MODE_SENSOR_PAGE) w_.vehiclePage = false;
    w_.session.modalOpen = true;
    const bool vehicle = w_.vehiclePage;
    DataPageEditor& form = vehicle ? static_cast<DataPageEditor&>(w_.vehicleForm) : w_.sensorForm;
    const auto path = ShowFileDialog(w_.platform.dialogs, w_.platform.files, w_.paths,
                                     vehicle ? FileType::Vehicle : FileType::Sensor, true);
    if (!path) {
        showWarningBox(w_.platform.dialogs, "Error Saving Data",
                       vehicle ? "The vehicle data has not been saved." : "The sensor data has not been saved.");
    } else if (!form.saveToFile(*path)) {
        w_.view.ShowStatusMessage(true, vehicle ? "The vehicle file could not be saved."
                                                : "The sensor file could not be saved.");
    } else {
        w_.view.ShowStatusMessage(false, vehicle ? "The vehicle data has been saved."
                                                 : "The sensor data has been saved.");
        w_.view.ShowFilePanel(false, form.fileName());
        // A complete page that now has its file is accepted at once, without another Enter.
        if (vehicle) {
            w_.vehicleForm.refreshVehicleEditor();
        } else {
            w_.sensorForm.refreshSensorEditor();
        }
    }
    const InstallationRecord record = w_.record.snapshot();
    if ((vehicle ? record.vehicleDataStatus : record.sensorDataStatus) == TEST_SUCCESS) form.lock();
    saveInstallationFile();
    w_.session.modalOpen = false;
}

void DataPageCommands::ResetForm() {
    const bool vehicle = w_.vehiclePage;
    DiagramView& diagram = w_.view.diagram();
    w_.session.mode = vehicle ? MODE_VEHICLE_PAGE : MODE_SENSOR_PAGE;
    diagram.ClearDiagramArea();
    DataPageEditor& form = vehicle ? static_cast<DataPageEditor&>(w_.vehicleForm) : w_.sensorForm;
    form.clearData();
    form.setUpControls();
    w_.ApplyModeLayout();
    if (vehicle) {
        w_.vehicleForm.refreshVehicleEditor();
    } else {
        w_.sensorForm.refreshSensorEditor();
        diagram.DrawDistanceScale();
    }
    form.setFileName(kNoFile);
    w_.view.ShowFilePanel(false, form.fileName());
}

void DataPageCommands::LastConfiguration() {
    const bool vehicle = w_.vehiclePage;
    DiagramView& diagram = w_.view.diagram();
    if (vehicle) {
        w_.session.mode = MODE_VEHICLE_PAGE;
        if (!w_.vehicleForm.loadLastConfiguration()) {
            w_.view.ShowStatusMessage(true, "There is no vehicle configuration file to open.");
            return;
        }
        w_.view.pages().ShowVehicleControls(true);
        w_.vehicleForm.setUpControls();
        diagram.ClearDiagramArea();
        w_.vehicleForm.refreshVehicleEditor();
        diagram.DrawVehicleDiagram();
        diagram.DrawSensors();
        return;
    }
    w_.session.mode = MODE_SENSOR_PAGE;
    if (!w_.sensorForm.loadLastConfiguration()) return;
    w_.view.pages().ShowSensorControls(true);
    w_.sensorForm.setUpControls();
    diagram.ClearDiagramArea();
    w_.sensorForm.refreshSensorEditor();
}

void DataPageCommands::EditData() {
    w_.session.modalOpen = true;
    const bool vehicle = w_.vehiclePageCurrent();
    const std::string question = std::string("Are you sure you want to edit the ") +
                                 (vehicle ? "vehicle" : "sensor") + " details?" + kEditDataQuestionEnd;
    const MessageResult answer = w_.platform.dialogs.showMessageBox({
        .caption = "Edit Data Warning",
        .text = question,
        .buttons = MessageButtons::YesNo,
        .icon = MessageIcon::Question,
        .defaultButton = 1,
    });
    if (answer == MessageResult::Yes) {
        if (vehicle) {
            w_.vehicleForm.unlockForEditing();
        } else {
            w_.sensorForm.unlockForEditing();
        }
    }
    w_.session.modalOpen = false;
}

void DataPageCommands::showInstallationSave(const FileResult& saved) {
    w_.view.ShowStatusMessage(!saved, installationSaveText(saved));
}

void DataPageCommands::saveInstallationFile() {
    const FileResult saved = w_.installationFiles.saveInstallationFile();
    // Only a failure is worth the message area here: the page's own message stays.
    if (!saved) w_.view.ShowStatusMessage(true, installationSaveText(saved));
}

}  // namespace oriel
