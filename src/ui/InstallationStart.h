// Opening or creating the installation file when the main dialog starts.
#pragma once

#include "ui/DataPageCommands.h"
#include "ui/DataPageContext.h"

namespace oriel {

/// Two passes: the file dialog for a new installation (save) or an existing one (open), as
/// `newInstallation` says; when the first is cancelled, or the chosen file cannot be loaded,
/// the fitter may switch between creating and opening. On success the vehicle and sensor files
/// the installation names are loaded into the pages. False, after "Could not open an
/// installation file", when neither pass gave an installation.
bool OpenOrCreateInstallation(DataPageContext& context, DataPageCommands& pages);

}  // namespace oriel
