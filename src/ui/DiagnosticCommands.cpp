/*
 * Toggles diagnostic mode: a running run is stopped, otherwise the test screen is prepared and a
 * run started.
 */
#include "ui/DiagnosticCommands.h"

#include "session/Mode.h"

namespace oriel {

void DiagnosticCommands::DiagnosticModeCommand() {
    if (context_.session.mode == MODE_DIAGNOSTIC) {
        context_.diagnostic.Stop();
        return;
    }
    context_.prepareTestScreen();
    context_.diagnostic.Start();
}

}  // namespace oriel
