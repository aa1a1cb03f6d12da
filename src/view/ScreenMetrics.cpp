/*
 * Derives the window's pixel metrics from the screen size; for example, 1920x1080 gives areaWidth
 * 1492, diagramHeight 723 and an 18-pixel font.
 */
#include "view/ScreenMetrics.h"

namespace oriel {

ScreenMetrics ScreenMetrics::forScreen(int width, int height) {
    ScreenMetrics metrics;
    metrics.screenWidth = width;
    metrics.screenHeight = height;
    metrics.areaWidth = width - kPageWidth;
    metrics.diagramHeight = static_cast<int>(height * 0.67);
    return metrics;
}

int ScreenMetrics::fontPixels() const { return static_cast<int>(screenHeight / 1080.0 * 18); }

}  // namespace oriel
