/*
 * Records what diagnostic mode puts on its screen, under one mutex. Every text goes into a growing
 * list, but only the latest trigger inputs and menu tick are kept, along with a count of
 * refreshes.
 */
#include "fakes/RecordingDiagnosticScreen.h"

#include <algorithm>

namespace oriel::fakes {

void RecordingDiagnosticScreen::ShowText(const std::string& text) {
    std::lock_guard lock(mutex_);
    texts_.push_back(text);
}

void RecordingDiagnosticScreen::ShowTriggerInputs(bool left, bool right, bool reverse) {
    std::lock_guard lock(mutex_);
    // std::to_string of a bool gives "0" or "1", so left off, right on and reverse off become
    // "010". Each call replaces the previous value.
    triggers_ = std::to_string(left) + std::to_string(right) + std::to_string(reverse);
}

void RecordingDiagnosticScreen::TickMenuItem(bool ticked) {
    std::lock_guard lock(mutex_);
    ticked_ = ticked;
}

void RecordingDiagnosticScreen::RefreshControls() {
    std::lock_guard lock(mutex_);
    ++refreshes_;
}

std::vector<std::string> RecordingDiagnosticScreen::texts() const {
    std::lock_guard lock(mutex_);
    return texts_;
}

std::string RecordingDiagnosticScreen::lastText() const {
    std::lock_guard lock(mutex_);
    // Empty before any text is shown, which is the same result as a shown empty text.
    return texts_.empty() ? std::string() : texts_.back();
}

int RecordingDiagnosticScreen::count(const std::string& text) const {
    std::lock_guard lock(mutex_);
    // Counts exact matches only, not texts that merely contain `text`.
    return static_cast<int>(std::count(texts_.begin(), texts_.end(), text));
}

bool RecordingDiagnosticScreen::ticked() const {
    std::lock_guard lock(mutex_);
    return ticked_;
}

int RecordingDiagnosticScreen::refreshes() const {
    std::lock_guard lock(mutex_);
    return refreshes_;
}

std::string RecordingDiagnosticScreen::triggers() const {
    std::lock_guard lock(mutex_);
    return triggers_;
}

}  // namespace oriel::fakes
