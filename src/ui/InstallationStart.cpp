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

void setInstallationPath(DataPageContext& ctx, const std::string& path) {
    ctx.record.update([&](InstallationRecord& record) { record.installationFilePath = path; });
}

/// A new installation file written at once; true when a name was chosen.
bool createInstallation(DataPageContext& ctx) {
    const auto path = ShowFileDialog(ctx.dialogs, ctx.files, ctx.paths, FileType::Installation, true);
    if (!path) return false;
    setInstallationPath(ctx, *path);
    const FileResult saved = ctx.installationFiles.saveInstallationFile();
    ctx.view.ShowStatusMessage(!saved, installationSaveText(saved));
    ctx.workflow.currentInstallationPath = *path;
    return true;
}

/// An existing installation file read into the record; a file that cannot be loaded (its box
/// says why) counts as no choice.
bool openInstallation(DataPageContext& ctx) {
    const auto path = ShowFileDialog(ctx.dialogs, ctx.files, ctx.paths, FileType::Installation, false);
    if (!path) return false;
    setInstallationPath(ctx, *path);
    if (!ctx.installationFiles.loadInstallationFile()) {
        setInstallationPath(ctx, kNoFile);
        return false;
    }
    ctx.workflow.currentInstallationPath = *path;
    return true;
}

void loadNamedFiles(DataPageContext& ctx, DataPageCommands& pages) {
    const InstallationRecord record = ctx.record.snapshot();
    const std::string folder = ctx.paths.GetDataPath(PATH_INSTALLATION_FILES);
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

bool OpenOrCreateInstallation(DataPageContext& ctx, DataPageCommands& pages) {
    for (int attempt = 1; attempt <= kPasses; ++attempt) {
        const bool chosen = ctx.workflow.newInstallation ? createInstallation(ctx) : openInstallation(ctx);
        if (chosen) {
            loadNamedFiles(ctx, pages);
            return true;
        }
        if (attempt == kPasses) break;
        if (ctx.workflow.newInstallation) {
            if (askChooseAnotherFile(ctx.dialogs, "Do you want to open an existing installation?      \n")) {
                ctx.workflow.newInstallation = false;
            }
        } else if (askChooseAnotherFile(ctx.dialogs, "Do you want to create a new installation?      \n")) {
            ctx.workflow.newInstallation = true;
        }
    }
    (void)ctx.dialogs.showMessageBox({
        .caption = "Could not open an installation file",
        .text = "Program will exit\n\nPlease re-run the program and select or create an installation "
                "file         \n",
        .buttons = MessageButtons::Ok,
        .icon = MessageIcon::Warning,
    });
    return false;
}

}  // namespace oriel
