// The names of the tool's own files: their types and extensions, and the bare names shown to
// the fitter and stored in an installation.
#pragma once

#include <string>

namespace oriel {

enum class FileType { Vehicle = 1, Sensor = 2, Installation = 3 };

/// ".nvc", ".nsc" or ".nif".
const char* fileExtension(FileType type);

/// True when `text` ends with `ending`.
bool endsWith(const std::string& text, const std::string& ending);

/// The path with the type's extension added when its file name has no dot. Only the name is
/// looked at: a dot in a folder name ("/home/j.smith/...") must not stop the extension being added.
std::string withDefaultExtension(const std::string& path, FileType type);

/// The file name without its folder and without one of the tool's own extensions (.nvc, .nsc,
/// .nif); a name such as "Scania R.450" keeps its dot. "no file" stays as it is.
std::string bareFileName(const std::string& path);

}  // namespace oriel
