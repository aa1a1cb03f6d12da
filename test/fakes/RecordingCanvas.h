// A drawing surface that records every drawing call, for tests of the diagram and text areas.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace oriel::fakes {

struct CanvasOp {
    enum class Kind { FillRect, Image, Line, Ellipse, FillEllipse, Text, BeginBatch, EndBatch, Invalidate };
    Kind kind = Kind::FillRect;
    RectF rect;  ///< fill, image destination, ellipse bounds
    Argb colour = 0;
    int imageId = 0;
    double degrees = 0;
    PointF centre;
    PointF from, to;  ///< a line
    double width = 0;  ///< a line's or an outline's pen
    LineStyle style = LineStyle::Solid;
    std::string text;
    PointF origin;
    int fontPixels = 0;
    double tabStop = 0;
};

class RecordingCanvas final : public Canvas {
public:
    bool hasSurface() override;
    bool createSurface() override;
    void beginBatch() override;
    void endBatch() override;
    void fillRect(const RectF& rect, Argb colour) override;
    void drawImage(int imageId, const RectF& dest, double degrees, PointF centre) override;
    void drawLine(PointF from, PointF to, Argb colour, double width, LineStyle style) override;
    void drawEllipse(const RectF& bounds, Argb colour, double width) override;
    void fillEllipse(const RectF& bounds, Argb colour) override;
    void drawText(const std::string& text, PointF origin, Argb colour, int fontPixels, double tabStop) override;
    /// Half the font size per character of the longest line: near enough to a serif font.
    double textWidth(const std::string& text, int fontPixels, double tabStop) override;
    void invalidate() override;

    /// Set by the test: whether the surface exists, and whether createSurface makes it.
    void setSurface(bool exists, bool canCreate = true);

    std::vector<CanvasOp> ops() const;
    std::vector<CanvasOp> ops(CanvasOp::Kind kind) const;
    void clear();

private:
    void record(CanvasOp op);

    mutable std::mutex mutex_;
    std::vector<CanvasOp> ops_;
    bool surface_ = true;
    bool canCreate_ = true;
};

}  // namespace oriel::fakes
