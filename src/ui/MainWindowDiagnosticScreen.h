// The main window as diagnostic mode sees it.
#pragma once

#include "fitting_tests/DiagnosticScreen.h"
#include "platform/Controls.h"
#include "view/MainWindowView.h"

namespace oriel {

/// Passes diagnostic mode's drawing on to the view, and its menu tick to the menu.
class MainWindowDiagnosticScreen final : public DiagnosticScreen {
public:
    MainWindowDiagnosticScreen(MainWindowView& view, Controls& controls) : view_(view), controls_(controls) {}

    void ShowText(const std::string& text) override { view_.ShowStatusMessage(false, text); }
    void ShowTriggerInputs(bool left, bool right, bool reverse) override {
        view_.diagram().ShowTriggerInputs(left, right, reverse);
    }
    void TickMenuItem(bool ticked) override;
    void RefreshControls() override { view_.RefreshControls(); }

private:
    MainWindowView& view_;
    Controls& controls_;
};

}  // namespace oriel
