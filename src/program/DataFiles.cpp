#include "program/DataFiles.h"

namespace oriel {

void CreateDataFolders(const DataPaths& paths, FileSystem& files) {
    for (const char* folder : kDataFolders) {
        (void)files.createFolder(paths.GetDocumentsFolder() + folder);
    }
}

FileWriteResult AppendToDataFile(const DataPaths& paths, FileSystem& files, int index, std::string_view text) {
    return files.appendToFile(paths.GetDataPath(index), text);
}

void PlaySoundEffect(const DataPaths& paths, Sound& sound, bool enabled, const std::string& fileName) {
    if (!enabled) return;
    sound.playFile(paths.GetDataPath(PATH_AUDIO) + fileName);
}

}  // namespace oriel
