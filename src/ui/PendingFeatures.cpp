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

void PendingFeatures::RunElm() { notAvailable("Run ELM"); }
void PendingFeatures::CheckElm() { notAvailable("Check ELM"); }
void PendingFeatures::DiagnosticMode() { notAvailable("Diagnostic mode"); }

}  // namespace oriel
