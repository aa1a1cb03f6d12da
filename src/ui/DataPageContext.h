// What the commands of the two data pages and the installation start work with.
#pragma once

#include <functional>
#include <string>

#include "installation/InstallationFiles.h"
#include "installation/SharedInstallationRecord.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "program/DataPaths.h"
#include "rules/SensorEditor.h"
#include "rules/VehicleEditor.h"
#include "session/SessionState.h"
#include "view/MainWindowView.h"

namespace oriel {

/// The workflow state that the page commands and the start share with the main dialog.
struct PageWorkflowState {
    /// The welcome dialog's choice; the start-up questions may change it.
    bool newInstallation = true;
    /// True while the vehicle page is the data page that the File menu acts on.
    bool vehiclePage = true;
    /// The installation file chosen at start.
    std::string currentInstallationPath;
};

/// Every member is owned by the installation session and outlives the commands.
struct DataPageContext {
    SessionState& session;
    SharedInstallationRecord& record;
    InstallationFiles& installationFiles;
    MainWindowView& view;
    VehicleEditor& vehicleForm;
    SensorEditor& sensorForm;
    Dialogs& dialogs;
    FileSystem& files;
    const DataPaths& paths;
    PageWorkflowState& workflow;
    /// Places the controls for the screen and shows those of the page that `mode` names.
    std::function<void()> applyModeLayout;

    /// True when the vehicle page is the current data page: `mode` names the page when it is 2
    /// or 3, else the page shown last decides.
    bool vehiclePageCurrent() const {
        const std::int32_t mode = session.mode;
        if (mode == MODE_VEHICLE_PAGE) return true;
        if (mode == MODE_SENSOR_PAGE) return false;
        return workflow.vehiclePage;
    }
};

}  // namespace oriel
