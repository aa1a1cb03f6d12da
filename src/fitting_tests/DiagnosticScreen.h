// What diagnostic mode shows and changes in the main window while it runs.
#pragma once

#include <string>

namespace oriel {

/// Callable from any thread.
class DiagnosticScreen {
public:
    virtual ~DiagnosticScreen() = default;
    /// The output area's whole text block, in blue.
    virtual void ShowText(const std::string& text) = 0;
    /// The left, right and reverse inputs in the test display.
    virtual void ShowTriggerInputs(bool left, bool right, bool reverse) = 0;
    /// The tick of the "Diagnostic Mode..." menu item.
    virtual void TickMenuItem(bool ticked) = 0;
    /// Captions and enabling of the test buttons and of the running menu mode.
    virtual void RefreshControls() = 0;
};

}  // namespace oriel
