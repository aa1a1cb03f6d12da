// The main window of the tool: one dialog that fills the screen, holding the controls of the
// dialog template, the menu and the drawing surface.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Controls.h"

class QMenuBar;

namespace oriel {

class QtCanvas;
class QtControls;

class MainDialogWindow final : public QDialog {
    Q_OBJECT
public:
    explicit MainDialogWindow(QWidget* parent = nullptr);
    ~MainDialogWindow() override;

    /// Places the window at the top left, as wide as the screen and 95 % of its height, and
    /// makes the drawing surface at once so that nothing drawn before the first paint is lost.
    void fillScreen(int screenWidth, int screenHeight);

    /// The controls and menu items, addressed by their identifiers (any thread).
    Controls& controls();
    /// The surface under the controls (any thread).
    Canvas& canvas();
    QtCanvas& surface();

    /// Runs for every whole repaint the surface asks for: at the first show and after
    /// Canvas::invalidate().
    void setPaintSequence(std::function<void()> paintSequence);
    /// Asked when the fitter closes the window; the window closes when it returns true.
    void setCloseRequestHandler(std::function<bool()> mayClose);

    /// The area under the menu bar that holds the controls and shows the surface.
    QWidget& clientArea();

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenu();
    void buildControls();

    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    std::unique_ptr<QtCanvas> canvas_;
    std::unique_ptr<QtControls> controls_;
    std::function<bool()> mayClose_;
};

}  // namespace oriel
