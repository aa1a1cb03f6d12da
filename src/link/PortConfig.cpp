#include "link/PortConfig.h"

#include "installation/NumberText.h"
#include "platform/AtomicFileSave.h"

namespace oriel {

std::string PortConfigText(const std::string& path, std::int32_t comPort) {
    return "# Navrel Oriel Configuration Software\r\n\r\n"
           "# Config File\r\n\r\n"
           "# Filename: " +
           path + "\r\n\r\n# COM Port: " + std::to_string(comPort) + "\r\n";
}

FileResult WritePortConfig(FileSystem& files, const std::string& path, std::int32_t comPort) {
    return saveFileAtomically(files, path, PortConfigText(path, comPort));
}

std::int32_t ReadPortConfig(FileSystem& files, const std::string& path, std::int32_t current) {
    const auto content = files.readFile(path, kPortConfigMaxBytes + 1);
    if (!content || content->empty() || content->size() > kPortConfigMaxBytes) {
        // Nothing for the fitter to do about it: the file is simply made again.
        (void)WritePortConfig(files, path, current);
        return current;
    }
    const std::string_view key = "COM Port:";
    const auto found = content->find(key);
    if (found == std::string::npos) return current;
    // Read as atoi reads, so that the -1 written for "no port" comes back as -1.
    return leadingInt32(std::string_view(*content).substr(found + key.size()));
}

}  // namespace oriel
