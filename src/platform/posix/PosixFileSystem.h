// Files and folders on a POSIX file system.
#pragma once

#include "platform/FileSystem.h"

namespace oriel {

// Final implementation of the FileSystem interface for POSIX systems; each of its nine members
// overrides a virtual of that base, so an instance can stand wherever a FileSystem is expected.
class PosixFileSystem final : public FileSystem {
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
};

}  // namespace oriel
