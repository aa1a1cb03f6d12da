#include "platform/AtomicFileSave.h"

namespace oriel {

namespace {

std::string folderOf(const std::string& path) {
    const auto separator = path.rfind('/');
    if (separator == std::string::npos) return ".";
    if (separator == 0) return "/";
    return path.substr(0, separator);
}

}  // namespace

std::string temporaryPathFor(const std::string& path) {
    const auto separator = path.rfind('/');
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + ".saving";
}

FileResult saveFileAtomically(FileSystem& files, const std::string& path, std::string_view bytes) {
    const std::string temporary = temporaryPathFor(path);
    FileResult written = files.writeFileDurably(temporary, bytes);
    if (written) written = files.replaceFile(temporary, path);
    if (!written) {
        (void)files.removeFile(temporary);
        return written;
    }
    // Until the folder is flushed, a power cut may bring back the old name; the content under
    // either name is whole, but the save is not yet known to have lasted.
    return files.flushFolder(folderOf(path));
}

}  // namespace oriel
