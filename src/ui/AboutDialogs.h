// The About dialog and the ECU details dialog of the Help menu.
#pragma once

#include <string>

#include "installation/InstallationRecord.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "program/DataPaths.h"

namespace oriel {

/// The About animation: the vehicle drives in from the right and slows to a stop at x = 100.
AboutDialogContent aboutDialogContent(const std::string& titleLine, int screenHeight);

/// "\n\tSerial Number:\t<n>\n\tFirmware Ver:\t<text>\n\tStart Counter:\t<n>".
std::string ecuDetailsText(const InstallationRecord& record);

/// Runs the About dialog; "Version Info..." and Escape open the software's version history.
void ShowAboutDialog(Dialogs& dialogs, Shell& shell, const DataPaths& paths,
                     const std::string& titleLine, int screenHeight);

/// Runs the ECU details dialog for a copy of the record; Escape opens the firmware history.
void ShowEcuDetails(Dialogs& dialogs, Shell& shell, const DataPaths& paths,
                    const InstallationRecord& record);

}  // namespace oriel
