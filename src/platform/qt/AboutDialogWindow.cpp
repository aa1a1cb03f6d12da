/*
 * Builds the Help menu's small dialog in one of two forms, both starting from a private
 * constructor that fixes the size, fills an off-screen surface with the background and adds the
 * logo. The About form draws its animation into that surface through a chain of single-shot
 * timers: each frame schedules the next, the last is followed by the name, and a final wait sets
 * the finished flag. The ECU details form has no animation and counts as finished at once. The
 * widget's own painting only copies the surface, so anything drawn into it shows after update().
 */
#include "platform/qt/AboutDialogWindow.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/Latin1.h"
#include "platform/qt/QtResources.h"

namespace oriel {

namespace {

// The dialog's 269 x 222 units at the standard dialog font.
constexpr int kWidth = 404;
constexpr int kHeight = 361;
const QColor kBackground(0xf0, 0xf0, 0xf0);

QRect toQRect(const Rect& rect) { return QRect(rect.x, rect.y, rect.width, rect.height); }

}  // namespace

// Both public constructors delegate here first, so the surface exists and is filled before any
// frame can be drawn into it.
AboutDialogWindow::AboutDialogWindow(std::function<void()> openVersionHistory, QWidget* parent)
    : QDialog(parent), openVersionHistory_(std::move(openVersionHistory)) {
    setObjectName("dialog103");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    move(480, 80);
    surface_ = QImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    surface_.fill(kBackground);

    auto* logo = new QLabel(this);
    logo->setObjectName("logo131");
    // The logo is scaled to fit 243 x 70 with its aspect ratio kept, then centred in a full-width
    // strip 72 pixels high.
    logo->setPixmap(QPixmap::fromImage(resourceImage(131)).scaled(243, 70, Qt::KeepAspectRatio,
                                                                  Qt::SmoothTransformation));
    logo->setGeometry(0, 14, kWidth, 72);
    logo->setAlignment(Qt::AlignCenter);
}

AboutDialogWindow::AboutDialogWindow(const AboutDialogContent& content, QWidget* parent)
    : AboutDialogWindow(content.openVersionHistory, parent) {
    // The content is kept so that the timer-driven drawFrame and drawName can still read the
    // frames and name after the constructor returns.
    about_ = content;
    setWindowTitle(QString::fromLatin1("About Oriel\xaeVantage"));
    addLabel(1115, toQString(content.titleLine), QRect(0, 96, kWidth, 24), Qt::AlignCenter);
    QPushButton* ok = addButton(1, "OK", QRect(92, 310, 100, 28));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(0); });
    QPushButton* versionInfo = addButton(2, "Version Info...", QRect(212, 310, 100, 28));
    // The dialog stays open; nothing happens when no callback was given.
    connect(versionInfo, &QPushButton::clicked, this, [this] {
        if (openVersionHistory_) openVersionHistory_();
    });

    vehicle_ = resourceImage(141);
    wheel_ = resourceImage(180);
    // The animation starts once the dialog is on screen.
    QTimer::singleShot(100, this, [this] { drawFrame(0); });
}

AboutDialogWindow::AboutDialogWindow(const EcuDetailsContent& content, QWidget* parent)
    : AboutDialogWindow(content.openVersionHistory, parent) {
    setWindowTitle(toQString(content.caption));
    addLabel(1115, toQString(content.versionLine), QRect(0, 96, kWidth, 24), Qt::AlignCenter);
    QLabel* details = addLabel(1158, toQString(content.details), QRect(60, 130, 290, 120),
                               Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = details->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    details->setPalette(palette);
    QPushButton* ok = addButton(1, "OK", QRect(160, 300, 60, 28));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(0); });
    // With no frames to play, the flag is set here; about_ stays default-constructed.
    animationFinished_ = true;
}

// The object name comes from the id, e.g. 1115 gives "static1115".
QLabel* AboutDialogWindow::addLabel(int id, const QString& text, const QRect& geometry,
                                    Qt::Alignment alignment) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("static%1").arg(id));
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    return label;
}

QPushButton* AboutDialogWindow::addButton(int id, const QString& text, const QRect& geometry) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("button%1").arg(id));
    button->setGeometry(geometry);
    return button;
}

// Once the index passes the last frame the name is drawn instead, so three frames give calls 0, 1
// and 2, and call 3 goes to drawName; an empty animation goes straight to the name.
void AboutDialogWindow::drawFrame(std::size_t index) {
    if (index >= about_.animation.size()) {
        drawName();
        return;
    }
    const AboutAnimationFrame& frame = about_.animation[index];
    {
        // The painter ends its work on the image at the block's end, before update() asks for a
        // repaint.
        QPainter painter(&surface_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The clear area is optional; when present, the old drawing there is wiped before the
        // vehicle and wheels are drawn.
        if (frame.clear) painter.fillRect(toQRect(*frame.clear), kBackground);
        painter.drawImage(toQRect(frame.vehicle), vehicle_);
        painter.drawImage(toQRect(frame.frontWheel), wheel_);
        painter.drawImage(toQRect(frame.rearWheel), wheel_);
    }
    // The next frame waits at least 4 ms, so a waitAfterMs of 0 becomes 4.
    update();
    // Frames follow each other as fast as the screen shows them; the last ones slow down.
    QTimer::singleShot(std::max(frame.waitAfterMs, 4), this, [this, index] { drawFrame(index + 1); });
}

void AboutDialogWindow::drawName() {
    {
        QPainter painter(&surface_);
        painter.fillRect(toQRect(about_.nameBackground), kBackground);
        QFont font("Times New Roman");
        font.setPixelSize(std::max(1, about_.namePixelSize));
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 255));
        // The ascent is added so that nameY marks the top of the text rather than its baseline.
        painter.drawText(QPoint(about_.nameX, about_.nameY + painter.fontMetrics().ascent()),
                         toQString(about_.name));
    }
    update();
    // animationFinished() stays false throughout this final wait.
    QTimer::singleShot(about_.finalWaitMs, this, [this] { animationFinished_ = true; });
}

void AboutDialogWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The whole surface is drawn each time, whatever area the event asks for.
    painter.drawImage(0, 0, surface_);
}

void AboutDialogWindow::keyPressEvent(QKeyEvent* event) {
    // Escape opens the version history instead of closing the dialog.
    if (event->key() == Qt::Key_Escape) {
        if (openVersionHistory_) openVersionHistory_();
        event->accept();
        return;
    }
    // Any other key gets QDialog's usual handling.
    QDialog::keyPressEvent(event);
}

}  // namespace oriel
