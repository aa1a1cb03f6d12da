// The open and save dialogs of the main window for vehicle, sensor and installation files.
#pragma once

#include <optional>
#include <string>

#include "installation/FileNames.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "program/DataPaths.h"

namespace oriel {

/// Asks the fitter for a file of `type`, starting in the installation-files folder, with that
/// type's filter. The save dialog asks before replacing a file, the open dialog takes existing
/// files only. A chosen name without the type's extension gets it appended; when that names a
/// file that exists, the fitter is asked before it is replaced (the dialog only looked at the
/// name as typed). Nothing when the fitter cancelled or chose not to replace.
std::optional<std::string> ShowFileDialog(Dialogs& dialogs, FileSystem& files, const DataPaths& paths,
                                          FileType type, bool save);

}  // namespace oriel
