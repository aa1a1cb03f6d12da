// Rectangles and points in window pixels, shared by the controls and the drawing surface.
#pragma once

namespace oriel {

/// A control's place: top-left corner and size, in whole pixels.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct PointF {
    double x = 0;
    double y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

/// A drawing's place; fractions of a pixel are kept where the drawing formulas make them.
struct RectF {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const RectF&, const RectF&) = default;
};

inline RectF toRectF(const Rect& rect) {
    return {static_cast<double>(rect.x), static_cast<double>(rect.y), static_cast<double>(rect.width),
            static_cast<double>(rect.height)};
}

}  // namespace oriel
