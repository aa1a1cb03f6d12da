// The welcome dialog: a new installation or an existing one.
#pragma once

#include <QDialog>

#include "platform/Dialogs.h"

namespace oriel {

class WelcomeDialog final : public QDialog {
    Q_OBJECT
public:
    /// Object names of the two buttons, after their resource identifiers.
    static constexpr const char* kNewInstallationButton = "button1159";
    static constexpr const char* kOpenExistingButton = "button2";

    explicit WelcomeDialog(const QString& caption, QWidget* parent = nullptr);

    /// Closed until a button was pressed.
    WelcomeChoice choice() const { return choice_; }

protected:
    /// Escape sends command 2, "Open Existing Installation", as in the program's other dialogs;
    /// only the caption's close button ends the program.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(WelcomeChoice choice);

    WelcomeChoice choice_ = WelcomeChoice::Closed;
};

}  // namespace oriel
