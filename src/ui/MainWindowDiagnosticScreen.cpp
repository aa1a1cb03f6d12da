/*
 * Adapts the main window to diagnostic mode's screen; the tick goes on the Diagnostic Mode menu
 * item.
 */
#include "ui/MainWindowDiagnosticScreen.h"

#include "resources/ControlIds.h"

namespace oriel {

void MainWindowDiagnosticScreen::TickMenuItem(bool ticked) {
    controls_.setMenuItemChecked(menu_item::DiagnosticMode, ticked);
}

}  // namespace oriel
