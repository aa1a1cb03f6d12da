/*
 * Logs each StatusView call as a line in one ordered list, and keeps the status message texts in a
 * second list, both under one mutex.
 */
#include "fakes/RecordingStatusView.h"

namespace oriel::fakes {

void RecordingStatusView::ShowStatusMessage(bool red, const std::string& text) {
    std::lock_guard lock(mutex_);
    // Both lists change under one lock, so a reader never sees a message in one list and not in
    // the other.
    calls_.push_back((red ? "status red: " : "status blue: ") + text);
    statusMessages_.push_back(text);
}

void RecordingStatusView::ShowConnectionState(const std::string& text) {
    std::lock_guard lock(mutex_);
    calls_.push_back("state: " + text);
}

void RecordingStatusView::RefreshControls() {
    std::lock_guard lock(mutex_);
    calls_.push_back("refresh");
}

std::vector<std::string> RecordingStatusView::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> RecordingStatusView::statusMessages() const {
    std::lock_guard lock(mutex_);
    return statusMessages_;
}

void RecordingStatusView::clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
    // Clears both lists together.
    statusMessages_.clear();
}

}  // namespace oriel::fakes
