// Saving a whole file so that a crash, a full disk or a power cut never leaves it torn.
#pragma once

#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace oriel {

/// Writes `bytes` to a hidden file beside `path`, flushes it, renames it over `path` and
/// flushes the folder. Done once the new content is on the disk under `path`. On any failure
/// (with the system's reason) the file at `path` keeps its old content (or stays missing) and no
/// temporary file is left.
/// Callers that write the same path from several threads must serialise their saves.
FileResult saveFileAtomically(FileSystem& files, const std::string& path, std::string_view bytes);

/// The temporary file a save of `path` writes first: "." + the file's name + ".saving", in the
/// same folder, so that the rename never crosses file systems.
std::string temporaryPathFor(const std::string& path);

}  // namespace oriel
