#include "ui/PendingFeatures.h"

namespace oriel {

void PendingFeatures::notAvailable(const std::string& feature) {
    status_.ShowStatusMessage(true, feature + " is not available in this version yet.");
}

void PendingFeatures::RunElm() { notAvailable("Run ELM"); }
void PendingFeatures::CheckElm() { notAvailable("Check ELM"); }

}  // namespace oriel
