// The commands whose features this version does not have yet: each has its own entry point,
// which tells the fitter in the status area that the feature is not available.
#pragma once

#include <string>

#include "view/StatusView.h"

namespace oriel {

class PendingFeatures {
public:
    explicit PendingFeatures(StatusView& status) : status_(status) {}

    // The test buttons and the export.
    void SensorWalkthrough();
    void TriggersTest();
    void CalibrateSystem();
    void SensorClearance();
    void Elm();
    void TurnTest();
    void ExportToEcu();

    // The Comms menu.
    void GetConfig();
    void GetInstallationLog();
    void GetErrorLog();
    void SendFirmware();
    /// The upload that an ECU in download mode asks for on Connect; false, as nothing was sent.
    bool UploadFirmware();

    // The ELM and Help menus.
    void RunElm();
    void CheckElm();
    void DiagnosticMode();

private:
    void notAvailable(const std::string& feature);

    StatusView& status_;
};

}  // namespace oriel
