// The main window of the tool: one dialog that fills the screen.
#pragma once

#include <QDialog>

namespace oriel {

class MainDialogWindow final : public QDialog {
    Q_OBJECT
public:
    explicit MainDialogWindow(QWidget* parent = nullptr);

    /// Places the window at the top left, as wide as the screen and 95 % of its height.
    void fillScreen(int screenWidth, int screenHeight);
};

}  // namespace oriel
