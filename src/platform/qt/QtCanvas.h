// The drawing surface of the main window: an image drawn into under a lock from any thread and
// shown by the window at its next repaint.
#pragma once

#include <QHash>
#include <QImage>
#include <QWidget>
#include <atomic>
#include <functional>
#include <mutex>

#include "platform/Canvas.h"

namespace oriel {

class QtCanvas final : public Canvas {
public:
    /// `target` shows the surface; repaints are queued to it.
    explicit QtCanvas(QWidget& target);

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
    double textWidth(const std::string& text, int fontPixels, double tabStop) override;
    void invalidate() override;

    /// User-interface thread: the size the surface must cover. It only grows, keeping what
    /// was drawn; it is made at once, so that drawings before the first paint are kept.
    void coverSize(const QSize& size);
    /// User-interface thread: what the window's whole paint runs (see invalidate()).
    void setPaintSequence(std::function<void()> paintSequence);
    /// User-interface thread, from the target's paint event: the exposed part of the surface.
    void paint(QPainter& painter, const QRect& exposed);
    /// A copy of the surface, for tests and screenshots.
    QImage snapshot() const;

private:
    /// Runs `draw` on a painter over the surface, under the lock; nothing without a surface.
    void withPainter(const std::function<void(QPainter&)>& draw);
    void requestRepaint();
    /// Queues `work` to the user-interface thread unless a call queued with `queued` waits.
    void queueOnce(std::atomic<bool>& queued, const std::function<void()>& work);
    const QImage& imageFor(int imageId);

    QWidget& target_;
    mutable std::recursive_mutex mutex_;
    QImage surface_;
    QSize wantedSize_;
    int batchDepth_ = 0;
    bool drawnInBatch_ = false;
    QHash<int, QImage> images_;
    std::atomic<bool> repaintQueued_{false};
    std::atomic<bool> paintSequenceQueued_{false};
    std::function<void()> paintSequence_;
};

}  // namespace oriel
