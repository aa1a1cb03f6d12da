/*
 * Decides what each notification from a number field does with the field's text, and formats
 * stored values for the field. isNumberText and hasTwoDecimals judge the text. decideNumberEntry
 * maps losing the focus, a change of text and Enter to an outcome. fieldText and twoDecimals
 * produce the text written back into a field.
 */
#include "rules/NumberEntry.h"

#include <cmath>

#include "installation/NumberText.h"
#include "platform/Controls.h"

namespace oriel {

namespace {

/// A text that already shows two decimals: at least four characters, a point after the first
/// character and at least two characters after the point.
bool hasTwoDecimals(std::string_view text) {
    const std::size_t point = text.find('.');
    // "12.50" passes: its size is 5, the point is at 1 and 3 characters follow it. "1.5" is too
    // short, and ".50" has its point first.
    return text.size() >= 4 && point != std::string_view::npos && point >= 1 && text.size() - point - 1 >= 2;
}

}  // namespace

// The empty text contains no character that could fail, so it passes.
bool isNumberText(std::string_view text) {
    int points = 0;
    for (const char c : text) {
        if (c == '.') {
            // A second point fails at once: "1.2.3" is refused when its second point is reached.
            if (++points > 1) return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

double numberTextValue(std::string_view text) { return leadingDouble(text); }

EntryDecision decideNumberEntry(int notification, std::string_view text, double stored) {
    switch (notification) {
        case NOTIFY_KILL_FOCUS:
            return {EntryOutcome::RewriteField};
        case NOTIFY_UPDATE: {
            if (!isNumberText(text) || !hasTwoDecimals(text)) return {};
            const double value = numberTextValue(text);
            // A text equal to the stored value within the threshold is ignored, so the field's own
            // rewrite "12.50" of 12.5 is not taken again.
            if (std::fabs(value - stored) <= kChangeThreshold) return {};
            return {EntryOutcome::Taken, value};
        }
        case kEnterCode:
            // Enter takes even "" and ".", both as 0; only characters other than digits and one
            // point are refused.
            if (!isNumberText(text)) return {EntryOutcome::NotANumber};
            return {EntryOutcome::Taken, numberTextValue(text)};
        default:
            return {};
    }
}

// Values below the threshold, negative ones included, show as an empty field.
std::string fieldText(double stored) { return stored < kChangeThreshold ? std::string() : twoDecimals(stored); }

std::string twoDecimals(double value) {
    std::string text;
    appendFixed2(text, value);
    return text;
}

}  // namespace oriel
