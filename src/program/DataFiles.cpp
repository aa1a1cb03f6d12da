/*
 * Makes the data folder tree under Documents, and appends text to the file of a table entry
 * through the given FileSystem.
 */
#include "program/DataFiles.h"

namespace oriel {

void CreateDataFolders(const DataPaths& paths, FileSystem& files) {
    // Parents come before their children in kDataFolders, so each folder's parent is made first.
    for (const char* folder : kDataFolders) {
        (void)files.createFolder(paths.GetDocumentsFolder() + folder);
    }
}

FileResult AppendToDataFile(const DataPaths& paths, FileSystem& files, int index, std::string_view text) {
    return files.appendToFile(paths.GetDataPath(index), text);
}

}  // namespace oriel
