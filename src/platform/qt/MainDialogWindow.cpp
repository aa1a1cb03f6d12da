#include "platform/qt/MainDialogWindow.h"

namespace oriel {

MainDialogWindow::MainDialogWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("mainDialog106");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void MainDialogWindow::fillScreen(int screenWidth, int screenHeight) {
    move(0, 0);
    resize(screenWidth, static_cast<int>(screenHeight * 0.95));
}

}  // namespace oriel
