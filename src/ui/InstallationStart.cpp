#include "ui/InstallationStart.h"

#include "ui/FileChoice.h"

namespace oriel {

namespace {

constexpr int kPasses = 2;

/// "Choose another file", Yes or No with No the default; true for Yes.
bool askChooseAnotherFile(Dialogs& dialogs, const char* question) {
    return dialogs.showMessageBox({
               .caption = "Choose another file",
               .text = question,
               .buttons = MessageButtons::YesNo,
               .icon = MessageIcon::Question,
               .defaultButton = 1,
           }) == MessageResult::Yes;
}

void setInstallationPath(MainWindow& w, const std::string& path) {
    w.record.update([&](InstallationRecord& record) { record.installationFilePath = path; });
}

/// A new installation file written at once; true when a name was chosen.
bool createInstallation(MainWindow& w) {
    const auto path = ShowFileDialog(w.platform.dialogs, w.platform.files, w.paths, FileType::Installation, true);
    if (!path) return false;
    setInstallationPath(w, *path);
    const FileResult saved = w.installationFiles.saveInstallationFile();
    w.view.ShowStatusMessage(!saved, installationSaveText(saved));
    w.currentInstallationPath = *path;
    return true;
}

/// An existing installation file read into the record; a file that cannot be loaded (its box
/// says why) counts as no choice.
bool openInstallation(MainWindow& w) {
    const auto path = ShowFileDialog(w.platform.dialogs, w.platform.files, w.paths, FileType::Installation, false);
    if (!path) return false;
    setInstallationPath(w, *path);
    if (!w.installationFiles.loadInstallationFile()) {
        setInstallationPath(w, kNoFile);
        return false;
    }
    w.currentInstallationPath = *path;
    return true;
}

void loadNamedFiles(MainWindow& w, DataPageCommands& pages) {
    const InstallationRecord record = w.record.snapshot();
    const std::string folder = w.paths.GetDataPath(PATH_INSTALLATION_FILES);
    bool vehicleLoaded = false;
    if (record.vehicleFilePath != kNoFile) {
        vehicleLoaded = pages.LoadVehicleFile(folder + record.vehicleFilePath + fileExtension(FileType::Vehicle));
    }
    if (record.sensorFilePath != kNoFile) (void)pages.LoadSensorFile(folder + record.sensorFilePath + fileExtension(FileType::Sensor));
    // Accepting the sensor data behind the vehicle page greys the File menu and offers Edit
    // Data for sensors: the page shown gets its own menu items back.
    if (vehicleLoaded) pages.RestoreVehiclePage();
}

}  // namespace

bool OpenOrCreateInstallation(MainWindow& w, DataPageCommands& pages) {
    for (int attempt = 1; attempt <= kPasses; ++attempt) {
        const bool chosen = w.newInstallation ? createInstallation(w) : openInstallation(w);
        if (chosen) {
            loadNamedFiles(w, pages);
            return true;
        }
        if (attempt == kPasses) break;
        if (w.newInstallation) {
            if (askChooseAnotherFile(w.platform.dialogs, "Do you want to open an existing installation?      \n")) {
                w.newInstallation = false;
            }
        } else if (askChooseAnotherFile(w.platform.dialogs, "Do you want to create a new installation?      \n")) {
            w.newInstallation = true;
        }
    }
    (void)w.platform.dialogs.showMessageBox({
        .caption = "Could not open an installation file",
        .text = "Program will exit\n\nPlease re-run the program and select or create an installation "
                "file         \n",
        .buttons = MessageButtons::Ok,
        .icon = MessageIcon::Warning,
    });
    return false;
}

}  // namespace oriel
