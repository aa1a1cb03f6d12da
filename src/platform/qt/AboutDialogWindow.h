// The small dialog of the Help menu: the About animation, or the recorded ECU's details.
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>

#include "platform/Dialogs.h"

class QLabel;
class QPushButton;

namespace oriel {

class AboutDialogWindow final : public QDialog {
    Q_OBJECT
public:
    /// The About dialog: title line, animation, OK and "Version Info...".
    explicit AboutDialogWindow(const AboutDialogContent& content, QWidget* parent = nullptr);
    /// The ECU details dialog: the details in red, the software version, OK.
    explicit AboutDialogWindow(const EcuDetailsContent& content, QWidget* parent = nullptr);

    /// True once the last frame and the name have been drawn.
    bool animationFinished() const { return animationFinished_; }
    /// The drawing surface behind the controls (the animation is drawn into it).
    const QImage& surface() const { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    AboutDialogWindow(std::function<void()> openVersionHistory, QWidget* parent);
    QLabel* addLabel(int id, const QString& text, const QRect& geometry, Qt::Alignment alignment);
    QPushButton* addButton(int id, const QString& text, const QRect& geometry);
    void drawFrame(std::size_t index);
    void drawName();

    std::function<void()> openVersionHistory_;
    AboutDialogContent about_;
    QImage surface_;
    QImage vehicle_;
    QImage wheel_;
    bool animationFinished_ = false;
};

}  // namespace oriel
