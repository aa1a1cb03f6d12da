/*
 * Finds the user's Documents folder and the running executable's path on Linux. documentsFolder
 * reads $HOME and $XDG_CONFIG_HOME (else $HOME/.config), loads user-dirs.dirs from there, passes
 * its text to xdgDocumentsFolder and creates the result with MakeFolders. Because the parser takes
 * the file's text as an argument, it needs neither the environment nor the disk. executablePath
 * reads the /proc/self/exe link.
 */
#include "platform/posix/PosixFolders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace oriel {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return {};
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

bool MakeFolders(const std::string& path) {
    for (std::size_t pos = 1; pos <= path.size(); ++pos) {
        // Starting at 1 skips the leading slash of an absolute path; each prefix ending before a
        // slash, then the whole path, is tried in turn, so "/a/b" makes "/a" then "/a/b". mkdir
        // failures such as an existing folder are ignored, and only the final stat decides the
        // result.
        if (pos == path.size() || path[pos] == '/') ::mkdir(path.substr(0, pos).c_str(), 0755);
    }
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string xdgDocumentsFolder(const std::string& userDirsFile, const std::string& home) {
    std::istringstream lines(userDirsFile);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string key = "XDG_DOCUMENTS_DIR=";
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) break;
            // For example "$HOME/Docs/" with home "/home/u" becomes "/home/u/Docs/", and the
            // trailing-slash trim below gives "/home/u/Docs".
            value = home + value.substr(5);
        }
        // A relative value, or $HOME with no home, ends the search, so only the first
        // XDG_DOCUMENTS_DIR line counts and $HOME/Documents is used instead.
        if (value.empty() || value.front() != '/') break;
        while (value.size() > 1 && value.back() == '/') value.pop_back();
        return value;
    }
    return home.empty() ? std::string() : home + "/Documents";
}

std::string PosixFolders::documentsFolder() {
    const std::string home = environment("HOME");
    std::string configHome = environment("XDG_CONFIG_HOME");
    if (configHome.empty() && !home.empty()) configHome = home + "/.config";
    const std::string userDirs = configHome.empty() ? "" : readWholeFile(configHome + "/user-dirs.dirs");
    std::string documents = xdgDocumentsFolder(userDirs, home);
    if (!documents.empty()) (void)MakeFolders(documents);
    return documents;
}

std::string PosixFolders::executablePath() {
    std::vector<char> buffer(4096);
    // readlink does not terminate the text, so the returned length, not a NUL, bounds the string;
    // a failed read gives "".
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return {};
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace oriel
