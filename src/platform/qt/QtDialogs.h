// Message boxes, file dialogs and the welcome dialog as Qt widgets.
#pragma once

#include "platform/Dialogs.h"
#include "platform/qt/DialogRunner.h"

namespace oriel {

/// Boxes and the program's small dialogs have no owner: they block no window, and stay above
/// the main window. File dialogs belong to the main window and block only it.
class QtDialogs final : public Dialogs {
public:
    /// The main window, once it exists (user-interface thread); null when it is gone.
    void setMainWindow(QWidget* window) { runner_.setMainWindow(window); }

    MessageResult showMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
    WelcomeChoice runWelcomeDialog(const std::string& caption) override;
    void runAboutDialog(const AboutDialogContent& content) override;
    void runEcuDetailsDialog(const EcuDetailsContent& content) override;

private:
    DialogRunner runner_;
};

}  // namespace oriel
