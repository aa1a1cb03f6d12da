/*
 * Reports each feature not yet built as a warning in the status area. For example, RunElm shows
 * "Run ELM is not available in this version yet."
 */
#include "ui/PendingFeatures.h"

namespace oriel {

void PendingFeatures::notAvailable(const std::string& feature) {
    status_.ShowStatusMessage(true, feature + " is not available in this version yet.");
}

void PendingFeatures::ExportToEcu() { notAvailable("Export to ECU"); }
void PendingFeatures::GetConfig() { notAvailable("Fetching the ECU configuration"); }
void PendingFeatures::GetInstallationLog() { notAvailable("Fetching the installation log"); }
void PendingFeatures::GetErrorLog() { notAvailable("Fetching the error log"); }

void PendingFeatures::RunElm() { notAvailable("Run ELM"); }
void PendingFeatures::CheckElm() { notAvailable("Check ELM"); }
void PendingFeatures::DiagnosticMode() { notAvailable("Diagnostic mode"); }

}  // namespace oriel
