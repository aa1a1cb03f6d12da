/*
 * Builds the text of the "Display Too Small" box and picks which side of the screen it reports.
 * The text wraps the short side's size and its minimum in fixed wording, and only one side is ever
 * reported.
 */
#include "app/DisplayCheck.h"

namespace oriel {

std::string displayTooSmallText(const char* direction, int size, int recommended) {
    // The double "m" and the missing blank before "pixels." are what fitters have always seen.
    return std::string("The ") + direction + " resolution is only " + std::to_string(size) +
           " pixels.  We recommmend at least " + std::to_string(recommended) +
           "pixels. Try increasing the resolution or reducing the magnification in Windows "
           "Display Settings.\n" +
           "\n" +
           "Click \"OK\" to close the software and change the settings or click \"Cancel\" to "
           "continue with this resolution.";
}

std::optional<std::string> displayTooSmallMessage(ScreenSize screen) {
    // Height wins when both sides are short. A 1000x900 screen reports 900 against 960 and never
    // mentions the width.
    if (screen.height < kMinimumScreenHeight) {
        return displayTooSmallText("vertical", screen.height, kMinimumScreenHeight);
    }
    if (screen.width < kMinimumScreenWidth) {
        return displayTooSmallText("horizontal", screen.width, kMinimumScreenWidth);
    }
    // Exactly the minimum passes because both tests are strict, so a 1200x960 screen gets no
    // message.
    return std::nullopt;
}

}  // namespace oriel
