// Message boxes, file dialogs and the welcome dialog as Qt widgets.
#pragma once

#include "platform/Dialogs.h"

namespace oriel {

class QtDialogs final : public Dialogs {
public:
    MessageResult showMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
    WelcomeChoice runWelcomeDialog(const std::string& caption) override;
    void runAboutDialog(const AboutDialogContent& content) override;
    void runEcuDetailsDialog(const EcuDetailsContent& content) override;
};

}  // namespace oriel
