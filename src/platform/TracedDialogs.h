// A Dialogs that traces every message box for support staff before showing it.
#pragma once

#include "platform/DebugOutput.h"
#include "platform/Dialogs.h"

namespace oriel {

class TracedDialogs final : public Dialogs {
public:
    TracedDialogs(Dialogs& inner, DebugOutput& debug) : inner_(inner), debug_(debug) {}

    MessageResult showMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
    WelcomeChoice runWelcomeDialog(const std::string& caption) override;
    void runAboutDialog(const AboutDialogContent& content) override;
    void runEcuDetailsDialog(const EcuDetailsContent& content) override;

private:
    Dialogs& inner_;
    DebugOutput& debug_;
};

}  // namespace oriel
