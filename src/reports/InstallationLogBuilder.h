// Builds the installation log sent to the ECU from the installation.
#pragma once

#include <string>
#include <string_view>

#include "installation/InstallationRecord.h"
#include "reports/InstallationLogRecord.h"

namespace oriel {

/// Fills the log from a snapshot of the installation: the file names (the installation file's
/// without folder and extension), the versions, the installation time, the program mode, the
/// ELM, clearance and speed test statuses, the level acceleration, the clearance results and
/// the last sensor's distance from the back (0 without sensors). Texts longer than their field
/// are cut to it.
InstallationLogRecord buildInstallationLogRecord(const InstallationRecord& installation);

/// The installation file's name as the log holds it: the text after the last '/' without its
/// last four characters (the ".nif" extension).
std::string installationNameForLog(std::string_view installationFilePath);

}  // namespace oriel
