// Files and folders held in memory, with failures that a test can switch on.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace oriel::fakes {

class MemoryFileSystem final : public FileSystem {
public:
    bool createFolder(const std::string& path) override;
    bool isFolder(const std::string& path) override;
    bool isFile(const std::string& path) override;
    bool appendToFile(const std::string& path, std::string_view text) override;
    std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) override;

    void putFile(const std::string& path, std::string content);
    void putFolder(const std::string& path);
    /// The whole content of a file, or nothing when there is none.
    std::optional<std::string> file(const std::string& path) const;
    std::set<std::string> folders() const;
    /// Every folder created, in order of creation (a repeated create is listed again).
    std::vector<std::string> createdFolders() const;
    /// Makes every write fail (a full disk, a file that cannot be opened).
    void failWrites(bool fail) { failWrites_ = fail; }

private:
    static std::string parentOf(const std::string& path);

    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::set<std::string> folders_{"/"};
    std::vector<std::string> createdFolders_;
    bool failWrites_ = false;
};

}  // namespace oriel::fakes
