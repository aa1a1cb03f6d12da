// Files and folders as the tool uses them: created, read and written whole, appended to,
// and the steps of a save that a crash cannot tear.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileResult.h"

namespace oriel {

class FileSystem {
public:
    virtual ~FileSystem() = default;
    /// Creates one folder (its parent must exist); false when it exists already or cannot be made.
    virtual bool createFolder(const std::string& path) = 0;
    virtual bool isFolder(const std::string& path) = 0;
    virtual bool isFile(const std::string& path) = 0;
    /// Opens the file (created when missing, its contents kept), writes the whole `text` at its
    /// end and flushes it to the disk. Fails when the file could not be opened or the text not
    /// wholly written; the file then keeps its old length (no part of the text stays).
    virtual FileResult appendToFile(const std::string& path, std::string_view text) = 0;
    /// Up to `maxBytes` bytes from the start of a file; nothing when it cannot be opened.
    virtual std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) = 0;

    // The steps of a crash-safe save (saveFileAtomically in platform/AtomicFileSave.h puts
    // them together): a new file written and flushed beside the old one, renamed over it, and
    // the folder flushed so that the rename itself survives a power cut.

    /// Creates the file or empties an existing one, writes every byte and flushes them to the
    /// disk before returning. Fails on any failure; a partly written file may be left behind.
    virtual FileResult writeFileDurably(const std::string& path, std::string_view bytes) = 0;
    /// Renames `from` to `to` in one step, replacing the file at `to` if there is one; both lie
    /// in the same folder. Fails when nothing was renamed.
    virtual FileResult replaceFile(const std::string& from, const std::string& to) = 0;
    /// Flushes a folder's entries (files created, renamed or removed in it) to the disk.
    virtual FileResult flushFolder(const std::string& path) = 0;
    /// False when there was no such file or it could not be removed.
    virtual bool removeFile(const std::string& path) = 0;
};

}  // namespace oriel
