// Files and folders as the tool uses them: created, read and written whole, appended to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace oriel {

class FileSystem {
public:
    virtual ~FileSystem() = default;
    /// Creates one folder (its parent must exist); false when it exists already or cannot be made.
    virtual bool createFolder(const std::string& path) = 0;
    virtual bool isFolder(const std::string& path) = 0;
    virtual bool isFile(const std::string& path) = 0;
    /// Opens the file (created when missing, its contents kept), writes `text` at its end and
    /// flushes it to the disk. False when the file could not be opened or written.
    virtual bool appendToFile(const std::string& path, std::string_view text) = 0;
    /// Up to `maxBytes` bytes from the start of a file; nothing when it cannot be opened.
    virtual std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) = 0;
};

}  // namespace oriel
