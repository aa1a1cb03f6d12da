/*
 * Keeps an off-screen image that every drawing call paints into under one recursive mutex, so
 * worker threads can draw while the user-interface thread shows it. coverSize() creates and grows
 * the image, and each draw method goes through withPainter(). A finished drawing queues at most
 * one widget update through queueOnce(), and paint() then copies the exposed part to the widget.
 * beginBatch() and endBatch() hold the lock across many calls and leave the update to the
 * outermost end, while invalidate() queues the whole paint sequence before the update.
 */
#include "platform/qt/QtCanvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <cmath>

#include "platform/qt/Latin1.h"
#include "platform/qt/QtResources.h"

namespace oriel {

namespace {

/// The colour of the window behind the controls, which a new surface starts with.
constexpr Argb kSurfaceBackground = 0xfff0f0f0;

QColor toQColor(Argb argb) { return QColor::fromRgba(argb); }

QRectF toQRectF(const RectF& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// Asks for Times New Roman with a metric-compatible fallback; a pixel size of 0 or below is raised
// to 1 so the font always gets a usable size.
QFont diagramFont(int fontPixels) {
    QFont font;
    // Liberation Serif has the metrics of Times New Roman, so texts take the same room.
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(std::max(1, fontPixels));
    return font;
}

/// Where each tab-separated piece of a line starts: tabs move to the next multiple of tabStop.
template <typename Piece>
double layOutLine(const QString& line, const QFontMetricsF& metrics, double tabStop, Piece&& piece) {
    // Each tab jumps to the next multiple of tabStop strictly past x: with tabStop 20, x 37
    // becomes 40 and x 40 becomes 60. With tabStop 0 or less the pieces follow each other with no
    // gap, and the returned total width is what textWidth() uses.
    double x = 0;
    const QStringList pieces = line.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) x = tabStop > 0 ? (std::floor(x / tabStop) + 1) * tabStop : x;
        piece(pieces[i], x);
        x += metrics.horizontalAdvance(pieces[i]);
    }
    return x;
}

/// Drawn where an image of the program is missing: a framed box with the image's number.
QImage placeholderImage(int imageId) {
    QImage image(64, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(220, 220, 220));
    QPainter painter(&image);
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(0, 0, 63, 39);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(imageId));
    return image;
}

}  // namespace

QtCanvas::QtCanvas(QWidget& target) : target_(target) {}

bool QtCanvas::hasSurface() {
    std::lock_guard lock(mutex_);
    return !surface_.isNull();
}

bool QtCanvas::createSurface() {
    std::lock_guard lock(mutex_);
    // Makes the surface only once, and only after coverSize() has given it a non-empty size; the
    // result says whether drawing will land anywhere.
    if (surface_.isNull() && !wantedSize_.isEmpty()) {
        surface_ = QImage(wantedSize_, QImage::Format_ARGB32_Premultiplied);
        surface_.fill(toQColor(kSurfaceBackground));
    }
    return !surface_.isNull();
}

void QtCanvas::coverSize(const QSize& size) {
    std::lock_guard lock(mutex_);
    // expandedTo() takes the larger of each dimension: a wanted 800 by 600 and a new 1024 by 500
    // give 1024 by 600, so the surface never shrinks.
    const QSize wanted = wantedSize_.expandedTo(size);
    if (wanted == wantedSize_ && !surface_.isNull()) return;
    wantedSize_ = wanted;
    QImage grown(wantedSize_, QImage::Format_ARGB32_Premultiplied);
    grown.fill(toQColor(kSurfaceBackground));
    if (!surface_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, surface_);
    }
    surface_ = grown;
}

void QtCanvas::beginBatch() {
    // The lock stays held until the matching endBatch(), so other threads' drawing waits; the
    // recursive mutex lets this thread's draw calls lock again inside the batch.
    mutex_.lock();
    ++batchDepth_;
}

void QtCanvas::endBatch() {
    // Only the outermost endBatch() repaints, and only if something was drawn: with two nested
    // batches the inner end leaves depth 1 and does nothing.
    const bool repaint = --batchDepth_ == 0 && drawnInBatch_;
    if (batchDepth_ == 0) drawnInBatch_ = false;
    mutex_.unlock();
    if (repaint) requestRepaint();
}

void QtCanvas::withPainter(const std::function<void(QPainter&)>& draw) {
    bool repaint = false;
    {
        std::lock_guard lock(mutex_);
        if (surface_.isNull()) return;
        QPainter painter(&surface_);
        draw(painter);
        // Inside a batch the update is only recorded, to be requested once by endBatch().
        if (batchDepth_ > 0) drawnInBatch_ = true;
        else repaint = true;
    }
    // Outside the lock: the queued call never waits, but nothing else needs the lock here.
    if (repaint) requestRepaint();
}

void QtCanvas::queueOnce(std::atomic<bool>& queued, const std::function<void()>& work) {
    // Requests made while one is waiting are served by it.
    if (queued.exchange(true)) return;
    QMetaObject::invokeMethod(
        &target_,
        [&queued, work] {
            queued = false;
            work();
        },
        Qt::QueuedConnection);
}

void QtCanvas::requestRepaint() {
    queueOnce(repaintQueued_, [this] { target_.update(); });
}

void QtCanvas::invalidate() {
    // The paint sequence sets controls as well as drawing, so it runs as a queued call of its
    // own on the user-interface thread, never inside a paint event.
    queueOnce(paintSequenceQueued_, [this] {
        if (paintSequence_) paintSequence_();
        target_.update();
    });
}

void QtCanvas::setPaintSequence(std::function<void()> paintSequence) { paintSequence_ = std::move(paintSequence); }

void QtCanvas::paint(QPainter& painter, const QRect& exposed) {
    std::lock_guard lock(mutex_);
    if (!surface_.isNull()) painter.drawImage(exposed, surface_, exposed);
}

QImage QtCanvas::snapshot() const {
    std::lock_guard lock(mutex_);
    return surface_.copy();
}

const QImage& QtCanvas::imageFor(int imageId) {
    // Each image is looked up in the resources once and cached, placeholders included, so a
    // missing image is not searched for again.
    auto it = images_.find(imageId);
    if (it == images_.end()) {
        QImage image = resourceImage(imageId);
        it = images_.insert(imageId, image.isNull() ? placeholderImage(imageId) : image);
    }
    return it.value();
}

void QtCanvas::fillRect(const RectF& rect, Argb colour) {
    withPainter([&](QPainter& painter) { painter.fillRect(toQRectF(rect), toQColor(colour)); });
}

void QtCanvas::drawImage(int imageId, const RectF& dest, double degrees, PointF centre) {
    withPainter([&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A non-zero angle rotates the painter about centre by moving the origin there, rotating
        // and moving back; dest is then drawn in the rotated frame.
        if (degrees != 0) {
            painter.translate(centre.x, centre.y);
            painter.rotate(degrees);
            painter.translate(-centre.x, -centre.y);
        }
        painter.drawImage(toQRectF(dest), imageFor(imageId));
    });
}

void QtCanvas::drawLine(PointF from, PointF to, Argb colour, double width, LineStyle style) {
    withPainter([&](QPainter& painter) {
        QPen pen(toQColor(colour), width, style == LineStyle::Dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
    });
}

void QtCanvas::drawEllipse(const RectF& bounds, Argb colour, double width) {
    withPainter([&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(toQColor(colour), width));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(toQRectF(bounds));
    });
}

void QtCanvas::fillEllipse(const RectF& bounds, Argb colour) {
    withPainter([&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQColor(colour));
        painter.drawEllipse(toQRectF(bounds));
    });
}

void QtCanvas::drawText(const std::string& text, PointF origin, Argb colour, int fontPixels, double tabStop) {
    withPainter([&](QPainter& painter) {
        const QFont font = diagramFont(fontPixels);
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        painter.setPen(toQColor(colour));
        double top = origin.y;
        // origin is the top-left of the first line: each line's baseline lies one ascent below its
        // top, and the next line starts one line spacing lower.
        for (const QString& line : toQString(text).split(QLatin1Char('\n'))) {
            layOutLine(line, metrics, tabStop, [&](const QString& piece, double x) {
                painter.drawText(QPointF(origin.x + x, top + metrics.ascent()), piece);
            });
            top += metrics.lineSpacing();
        }
    });
}

double QtCanvas::textWidth(const std::string& text, int fontPixels, double tabStop) {
    const QFontMetricsF metrics(diagramFont(fontPixels));
    double widest = 0;
    for (const QString& line : toQString(text).split(QLatin1Char('\n'))) {
        // Measures with the same font and tab layout as drawText() but draws nothing; the result
        // is the widest line's width, 0 for empty text.
        widest = std::max(widest, layOutLine(line, metrics, tabStop, [](const QString&, double) {}));
    }
    return widest;
}

}  // namespace oriel
