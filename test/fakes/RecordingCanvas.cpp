/*
 * Turns each drawing call into a CanvasOp that holds only the fields that call sets, and appends
 * it to one list under a mutex. Tests can then read every op, or only the ops of one kind. The
 * surface flags let a test make hasSurface false and decide whether createSurface succeeds.
 * textWidth gives a fixed-pitch estimate instead of measuring.
 */
#include "fakes/RecordingCanvas.h"

#include <algorithm>
#include <iterator>

namespace oriel::fakes {

using Kind = CanvasOp::Kind;

// The only place ops_ grows. The drawing methods build their op without the lock and take it here.
void RecordingCanvas::record(CanvasOp op) {
    std::lock_guard lock(mutex_);
    ops_.push_back(std::move(op));
}

bool RecordingCanvas::hasSurface() {
    std::lock_guard lock(mutex_);
    return surface_;
}

bool RecordingCanvas::createSurface() {
    std::lock_guard lock(mutex_);
    // When creation is refused, the current state is returned unchanged, so an existing surface
    // still reports true.
    if (canCreate_) surface_ = true;
    return surface_;
}

void RecordingCanvas::setSurface(bool exists, bool canCreate) {
    std::lock_guard lock(mutex_);
    surface_ = exists;
    canCreate_ = canCreate;
}

namespace {

// Every other field keeps its CanvasOp default, so a test can compare an op's unused fields
// against the defaults.
CanvasOp op(Kind kind) {
    CanvasOp made;
    made.kind = kind;
    return made;
}

}  // namespace

void RecordingCanvas::beginBatch() { record(op(Kind::BeginBatch)); }
void RecordingCanvas::endBatch() { record(op(Kind::EndBatch)); }
void RecordingCanvas::invalidate() { record(op(Kind::Invalidate)); }

void RecordingCanvas::fillRect(const RectF& rect, Argb colour) {
    CanvasOp fill = op(Kind::FillRect);
    fill.rect = rect;
    fill.colour = colour;
    record(fill);
}

void RecordingCanvas::drawImage(int imageId, const RectF& dest, double degrees, PointF centre) {
    CanvasOp image = op(Kind::Image);
    image.rect = dest;
    image.imageId = imageId;
    image.degrees = degrees;
    image.centre = centre;
    record(image);
}

void RecordingCanvas::drawLine(PointF from, PointF to, Argb colour, double width, LineStyle style) {
    CanvasOp line = op(Kind::Line);
    line.from = from;
    line.to = to;
    line.colour = colour;
    line.width = width;
    line.style = style;
    record(line);
}

void RecordingCanvas::drawEllipse(const RectF& bounds, Argb colour, double width) {
    CanvasOp ellipse = op(Kind::Ellipse);
    ellipse.rect = bounds;
    ellipse.colour = colour;
    ellipse.width = width;
    record(ellipse);
}

void RecordingCanvas::fillEllipse(const RectF& bounds, Argb colour) {
    CanvasOp ellipse = op(Kind::FillEllipse);
    ellipse.rect = bounds;
    ellipse.colour = colour;
    record(ellipse);
}

void RecordingCanvas::drawText(const std::string& text, PointF origin, Argb colour, int fontPixels, double tabStop) {
    CanvasOp drawn = op(Kind::Text);
    drawn.text = text;
    drawn.origin = origin;
    drawn.colour = colour;
    drawn.fontPixels = fontPixels;
    drawn.tabStop = tabStop;
    record(drawn);
}

// tabStop is ignored, so a tab counts as one character. Width counts bytes, so multi-byte UTF-8
// text comes out wider.
double RecordingCanvas::textWidth(const std::string& text, int fontPixels, double /*tabStop*/) {
    std::size_t longest = 0;
    std::size_t start = 0;
    // The `<=` lets the last line be measured, even an empty one after a trailing newline, and an
    // empty string yields 0.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    // For "abc\nde" at 10 pixels the longest line has 3 characters, giving 3 × 10 / 2 = 15.
    return static_cast<double>(longest) * fontPixels / 2.0;
}

std::vector<CanvasOp> RecordingCanvas::ops() const {
    std::lock_guard lock(mutex_);
    return ops_;
}

std::vector<CanvasOp> RecordingCanvas::ops(Kind kind) const {
    std::lock_guard lock(mutex_);
    std::vector<CanvasOp> matching;
    // Keeps the recorded order.
    std::copy_if(ops_.begin(), ops_.end(), std::back_inserter(matching),
                 [kind](const CanvasOp& op) { return op.kind == kind; });
    return matching;
}

void RecordingCanvas::clear() {
    std::lock_guard lock(mutex_);
    // Only the ops are cleared; the surface settings stay.
    ops_.clear();
}

}  // namespace oriel::fakes
