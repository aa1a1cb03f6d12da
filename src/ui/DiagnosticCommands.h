// The Help menu's "Diagnostic Mode...": starts a run of diagnostic mode, or stops the one that
// is running.
#pragma once

#include "ui/DiagnosticCommandContext.h"

namespace oriel {

class DiagnosticCommands {
public:
    explicit DiagnosticCommands(const DiagnosticCommandContext& context) : context_(context) {}

    /// While diagnostic mode runs, stops it; otherwise prepares the test screen and starts a
    /// new run, whose records the test thread then shows and logs.
    void DiagnosticModeCommand();

private:
    DiagnosticCommandContext context_;
};

}  // namespace oriel
