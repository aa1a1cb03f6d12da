// The screen metrics that the layout and the drawings of the main window are computed from.
#pragma once

namespace oriel {

/// Width of the page column on the left, in pixels.
inline constexpr int kPageWidth = 428;

/// All in pixels; set once from the screen size at start.
struct ScreenMetrics {
    int screenWidth = 0;
    int screenHeight = 0;
    /// The width to the right of the page column: screen width - 428.
    int areaWidth = 0;
    /// The ground line of the diagram: screen height x 0.67, truncated.
    int diagramHeight = 0;
    int pageWidth = kPageWidth;

    static ScreenMetrics forScreen(int width, int height);

    /// Every text of the diagram: int(screen height / 1080 x 18) pixels.
    int fontPixels() const;
};

}  // namespace oriel
