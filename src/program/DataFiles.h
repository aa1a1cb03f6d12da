// The small services built on the data path table: the folder tree and appending to a data file.
#pragma once

#include <string>
#include <string_view>

#include "platform/FileSystem.h"
#include "program/DataPaths.h"

namespace oriel {

/// Makes the six folders of the tree under Documents, in order; failures are ignored (later
/// file operations report their own).
void CreateDataFolders(const DataPaths& paths, FileSystem& files);

/// Appends the whole `text` to the data file of `index` in one write, creating the file when
/// missing; an empty text writes nothing. Fails when the file could not be opened or written,
/// leaving it as it was.
FileResult AppendToDataFile(const DataPaths& paths, FileSystem& files, int index, std::string_view text);

}  // namespace oriel
