/*
 * Turns each TestScreen call into one readable line in an ordered call list, and also keeps the
 * status message texts in their own list.
 */
#include "fakes/RecordingTestScreen.h"

#include <cstdio>

namespace oriel::fakes {

void RecordingTestScreen::add(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

void RecordingTestScreen::ShowStatusMessage(bool red, const std::string& text) {
    {
        std::lock_guard lock(mutex_);
        texts_.push_back(text);
    }
    // Red and non-red messages both land in texts_; only the call line tells them apart.
    add((red ? "red: " : "text: ") + text);
}

void RecordingTestScreen::RefreshControls() { add("refresh"); }

void RecordingTestScreen::MarkSensor(int sensorNumber, int mark) {
    const char* names[] = {"red", "green", "none"};
    // 0 is red, 1 is green and 2 is none. Any other value is shown as none, so "mark 4 none" may
    // come from mark 7.
    add("mark " + std::to_string(sensorNumber) + " " + (mark >= 0 && mark <= 2 ? names[mark] : "none"));
}

void RecordingTestScreen::ShowTriggerInputs(bool left, bool right, bool reverse) {
    // Left and reverse on with right off gives "triggers L-B".
    add(std::string("triggers ") + (left ? "L" : "-") + (right ? "R" : "-") + (reverse ? "B" : "-"));
}

void RecordingTestScreen::ShowHeading(bool reverse, double heading) {
    char text[64];
    // Two decimals: heading 90.5 in reverse gives "heading reverse 90.50". snprintf cuts off
    // anything past the buffer.
    std::snprintf(text, sizeof text, "heading %s%.2f", reverse ? "reverse " : "", heading);
    add(text);
}

void RecordingTestScreen::ShowLevelImage(double tilt, double axisA, double axisB) {
    char text[96];
    // Tilt 1 with axes -2.5 and 0.25 gives "level 1.00 -2.50 0.25".
    std::snprintf(text, sizeof text, "level %.2f %.2f %.2f", tilt, axisA, axisB);
    add(text);
}

void RecordingTestScreen::ClearLevelImageArea() { add("clear level image"); }

std::vector<std::string> RecordingTestScreen::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> RecordingTestScreen::texts() const {
    std::lock_guard lock(mutex_);
    return texts_;
}

std::string RecordingTestScreen::lastText() const {
    std::lock_guard lock(mutex_);
    return texts_.empty() ? std::string() : texts_.back();
}

void RecordingTestScreen::clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
    texts_.clear();
}

}  // namespace oriel::fakes
