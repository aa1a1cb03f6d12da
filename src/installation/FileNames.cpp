/*
 * Maps the file types to their extensions and completes or trims paths by looking only at the
 * final name part.
 */
#include "installation/FileNames.h"

#include "installation/InstallationRecord.h"

namespace oriel {

const char* fileExtension(FileType type) {
    switch (type) {
        case FileType::Vehicle: return ".nvc";
        case FileType::Sensor: return ".nsc";
        case FileType::Installation: return ".nif";
    }
    // Not reached for the three enum values; only a value cast out of range gets the empty
    // extension.
    return "";
}

bool endsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

std::string withDefaultExtension(const std::string& path, FileType type) {
    // Only '/' counts as a folder separator here, while bareFileName also accepts a backslash.
    const std::size_t separator = path.rfind('/');
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    if (path.find('.', nameStart) != std::string::npos) return path;
    return path + fileExtension(type);
}

std::string bareFileName(const std::string& path) {
    // The no-file marker is returned untouched.
    if (path == kNoFile) return path;
    const std::size_t slash = path.find_last_of("\\/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // At most one of the tool's extensions is removed, e.g. "trucks/Scania R.450.nvc" becomes
    // "Scania R.450".
    for (const FileType type : {FileType::Vehicle, FileType::Sensor, FileType::Installation}) {
        const std::string extension = fileExtension(type);
        if (endsWith(name, extension)) {
            name.resize(name.size() - extension.size());
            break;
        }
    }
    return name;
}

}  // namespace oriel
