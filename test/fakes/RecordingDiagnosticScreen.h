// Diagnostic mode's screen in memory: every text shown, the trigger inputs, the menu tick.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "fitting_tests/DiagnosticScreen.h"

namespace oriel::fakes {

/// Safe to call from any thread.
class RecordingDiagnosticScreen final : public DiagnosticScreen {
public:
    void ShowText(const std::string& text) override;
    void ShowTriggerInputs(bool left, bool right, bool reverse) override;
    void TickMenuItem(bool ticked) override;
    void RefreshControls() override;

    std::vector<std::string> texts() const;
    /// "" when nothing was shown.
    std::string lastText() const;
    /// How often `text` was shown.
    int count(const std::string& text) const;
    bool ticked() const;
    int refreshes() const;
    /// The last trigger inputs shown, as "<left><right><reverse>" digits, e.g. "001".
    std::string triggers() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> texts_;
    std::string triggers_;
    bool ticked_ = false;
    int refreshes_ = 0;
};

}  // namespace oriel::fakes
