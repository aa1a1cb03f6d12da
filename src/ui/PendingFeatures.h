// The commands whose features this version does not have yet: each has its own entry point,
// which tells the fitter in the status area that the feature is not available.
#pragma once

#include <string>

#include "view/StatusView.h"

namespace oriel {

class PendingFeatures {
public:
    explicit PendingFeatures(StatusView& status) : status_(status) {}

    // The export.
    void ExportToEcu();

    // The Comms menu.
    void GetConfig();
    void GetInstallationLog();
    void GetErrorLog();

    // The ELM and Help menus.
    void RunElm();
    void CheckElm();
    void DiagnosticMode();

private:
    void notAvailable(const std::string& feature);

    StatusView& status_;
};

}  // namespace oriel
