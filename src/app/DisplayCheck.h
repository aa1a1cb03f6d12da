// The check that the screen is large enough for the main window.
#pragma once

#include <optional>
#include <string>

#include "platform/Screen.h"

namespace oriel {

inline constexpr int kMinimumScreenWidth = 1200;
inline constexpr int kMinimumScreenHeight = 960;

/// The "Display Too Small" box text for one direction ("vertical" or "horizontal").
std::string displayTooSmallText(const char* direction, int size, int recommended);

/// The text of the box to show for this screen, or nothing when it is large enough. Height is
/// checked first; the width is looked at only when the height passes.
std::optional<std::string> displayTooSmallMessage(ScreenSize screen);

}  // namespace oriel
