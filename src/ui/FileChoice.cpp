/*
 * Builds the open or save request for a file type, with that type's filter and the
 * installation-files folder as the start. The chosen name becomes a path that carries the type's
 * extension. Before a save would replace a file the dialog itself did not check, the fitter is
 * asked.
 */
#include "ui/FileChoice.h"

namespace oriel {

namespace {

struct FileFilter {
    const char* name;
    const char* pattern;
};

FileFilter filterFor(FileType type) {
    switch (type) {
        case FileType::Vehicle: return {"Navrel Vehicle files (*.nvc)", "*.nvc"};
        case FileType::Sensor: return {"Navrel Sensor files (*.nsc)", "*.nsc"};
        case FileType::Installation: return {"Navrel Installation files (*.nif)", "*.nif"};
    }
    return {"", ""};
}

std::string nameOf(const std::string& path) {
    // Only '/' counts as a separator: for "data/car.nif" the name is "car.nif", and a path without
    // one is returned whole.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool replaceConfirmed(Dialogs& dialogs, const std::string& path) {
    // defaultButton 1 makes No the default, so pressing Enter keeps the existing file.
    return dialogs.showMessageBox({
               .caption = "Confirm Save As",
               .text = nameOf(path) + " already exists.\nDo you want to replace it?",
               .buttons = MessageButtons::YesNo,
               .icon = MessageIcon::Warning,
               .defaultButton = 1,
           }) == MessageResult::Yes;
}

}  // namespace

std::optional<std::string> ShowFileDialog(Dialogs& dialogs, FileSystem& files, const DataPaths& paths,
                                          FileType type, bool save) {
    const FileFilter filter = filterFor(type);
    auto chosen = dialogs.chooseFile({
        .save = save,
        .filterName = filter.name,
        .pattern = filter.pattern,
        .initialFolder = paths.GetDataPath(PATH_INSTALLATION_FILES),
    });
    // An empty name is treated the same as a cancel.
    if (!chosen || chosen->empty()) return std::nullopt;
    const std::string extension = fileExtension(type);
    // A name that already ends with the extension is returned as chosen, with no further check.
    if (endsWith(*chosen, extension)) return chosen;
    std::string path = *chosen + extension;
    // The dialog asked about the name as typed; the file now named may exist as well.
    if (save && files.isFile(path) && !replaceConfirmed(dialogs, path)) return std::nullopt;
    return path;
}

}  // namespace oriel
