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
    FileResult appendToFile(const std::string& path, std::string_view text) override;
    std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) override;
    FileResult writeFileDurably(const std::string& path, std::string_view bytes) override;
    FileResult replaceFile(const std::string& from, const std::string& to) override;
    FileResult flushFolder(const std::string& path) override;
    bool removeFile(const std::string& path) override;

    void putFile(const std::string& path, std::string content);
    void putFolder(const std::string& path);
    /// The whole content of a file, or nothing when there is none.
    std::optional<std::string> file(const std::string& path) const;
    std::set<std::string> folders() const;
    /// Every folder created, in order of creation (a repeated create is listed again).
    std::vector<std::string> createdFolders() const;
    /// Makes every write fail (a full disk, a file that cannot be opened). A durable write then
    /// leaves the first half of its bytes behind, as a crash in the middle of it would.
    void failWrites(bool fail) { failWrites_ = fail; }
    /// Makes every rename fail.
    void failRenames(bool fail) { failRenames_ = fail; }
    /// Makes every folder flush fail.
    void failFolderFlushes(bool fail) { failFolderFlushes_ = fail; }
    /// Every folder flushed, in order.
    std::vector<std::string> flushedFolders() const;
    /// The paths of every file there is, in order.
    std::vector<std::string> filePaths() const;

private:
    static std::string parentOf(const std::string& path);

    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::set<std::string> folders_{"/"};
    std::vector<std::string> createdFolders_;
    std::vector<std::string> flushedFolders_;
    bool failWrites_ = false;
    bool failRenames_ = false;
    bool failFolderFlushes_ = false;
};

}  // namespace oriel::fakes
