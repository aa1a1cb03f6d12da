// The drawing surface of the main window: what is not a standard control is drawn through it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Geometry.h"

namespace oriel {

/// Colours as 0xAARRGGBB.
using Argb = std::uint32_t;

enum class LineStyle { Solid, Dashed };

/// May be drawn on from any thread. The surface keeps what was drawn until it is drawn over,
/// and the window shows it at its next repaint, which every drawing asks for.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// False until the surface exists (the window has a size).
    virtual bool hasSurface() = 0;
    /// Makes the surface from the window when there is none; false when it cannot yet.
    virtual bool createSurface() = 0;

    /// Drawings between begin and end reach the screen together, never half done. Batches
    /// nest. No call that waits for the user-interface thread may be made inside one.
    virtual void beginBatch() = 0;
    virtual void endBatch() = 0;

    virtual void fillRect(const RectF& rect, Argb colour) = 0;
    /// The whole image, scaled into `dest`; with an angle, rotated clockwise about `centre`.
    virtual void drawImage(int imageId, const RectF& dest, double degrees = 0, PointF centre = {}) = 0;
    virtual void drawLine(PointF from, PointF to, Argb colour, double width, LineStyle style) = 0;
    virtual void drawEllipse(const RectF& bounds, Argb colour, double width) = 0;
    virtual void fillEllipse(const RectF& bounds, Argb colour) = 0;
    /// 8-bit text, one byte per character, its top-left corner at `origin`; "\n" starts a new
    /// line and "\t" moves to the next multiple of `tabStop` pixels. No wrapping.
    virtual void drawText(const std::string& text, PointF origin, Argb colour, int fontPixels,
                          double tabStop) = 0;
    /// The width in pixels that drawText would give the longest line of `text`.
    virtual double textWidth(const std::string& text, int fontPixels, double tabStop) = 0;

    /// Asks the window to run its whole paint sequence soon (queued; returns at once).
    virtual void invalidate() = 0;
};

/// Holds a batch open for a scope.
class CanvasBatch {
public:
    explicit CanvasBatch(Canvas& canvas) : canvas_(canvas) { canvas_.beginBatch(); }
    ~CanvasBatch() { canvas_.endBatch(); }
    CanvasBatch(const CanvasBatch&) = delete;
    CanvasBatch& operator=(const CanvasBatch&) = delete;

private:
    Canvas& canvas_;
};

}  // namespace oriel
