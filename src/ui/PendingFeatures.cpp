#include "ui/PendingFeatures.h"

namespace oriel {

void PendingFeatures::notAvailable(const std::string& feature) {
    status_.ShowStatusMessage(true, feature + " is not available in this version yet.");
}

void PendingFeatures::SensorWalkthrough() { notAvailable("The sensor walkthrough"); }
void PendingFeatures::TriggersTest() { notAvailable("The triggers test"); }
void PendingFeatures::CalibrateSystem() { notAvailable("System calibration"); }
void PendingFeatures::SensorClearance() { notAvailable("The sensor clearance test"); }
void PendingFeatures::Elm() { notAvailable("The ELM test"); }
void PendingFeatures::TurnTest() { notAvailable("The speed and turn test"); }
void PendingFeatures::ExportToEcu() { notAvailable("Export to ECU"); }
void PendingFeatures::GetConfig() { notAvailable("Fetching the ECU configuration"); }
void PendingFeatures::GetInstallationLog() { notAvailable("Fetching the installation log"); }
void PendingFeatures::GetErrorLog() { notAvailable("Fetching the error log"); }

void PendingFeatures::RunElm() { notAvailable("Run ELM"); }
void PendingFeatures::CheckElm() { notAvailable("Check ELM"); }

}  // namespace oriel
