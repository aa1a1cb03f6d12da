// Builds the installation log sent to the ECU from the installation.
#pragma once

#include "installation/InstallationRecord.h"
#include "reports/InstallationLogRecord.h"

namespace oriel {

/// Fills the log from a snapshot of the installation: the file names (the installation file's
/// without its folder and its ".nif"; a name saved with a dot of its own has no ".nif" and is
/// kept whole), the versions, the installation time, the program mode, the
/// ELM, clearance and speed test statuses, the level acceleration, the clearance results and
/// the last sensor's distance from the back (0 without sensors). Texts longer than their field
/// are cut to it.
InstallationLogRecord buildInstallationLogRecord(const InstallationRecord& installation);

}  // namespace oriel
