#include "platform/qt/QtDialogWindow.h"

#include <QEventLoop>

#include "platform/qt/GuiThread.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/MainDialogWindow.h"

namespace oriel {

void QtDialogWindow::fillScreen(ScreenSize screen) {
    runOnGuiThread([&] { window_.fillScreen(screen.width, screen.height); });
}

void QtDialogWindow::setCaption(const std::string& caption) {
    runOnGuiThread([&] { window_.setWindowTitle(toQString(caption)); });
}

void QtDialogWindow::setPaintHandler(std::function<void()> paint) { window_.setPaintSequence(std::move(paint)); }

void QtDialogWindow::setCloseRequestHandler(std::function<bool()> mayClose) {
    window_.setCloseRequestHandler(std::move(mayClose));
}

void QtDialogWindow::runModal() {
    // Its own event loop, modal to nothing: the boxes it raises have no owner and must stay
    // usable beside it (an application-modal window would block every window shown after it
    // that is not its own).
    QEventLoop loop;
    QObject::connect(&window_, &QDialog::finished, &loop, &QEventLoop::quit);
    window_.show();
    loop.exec(QEventLoop::DialogExec);
}

void QtDialogWindow::endDialog() {
    runOnGuiThread([&] { window_.done(0); });
}

}  // namespace oriel
