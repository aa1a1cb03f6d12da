// Dialogs answered from a script, with a log of every box shown.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace oriel::fakes {

class FakeDialogs final : public Dialogs {
public:
    /// Answers for the next message boxes, in order; when none is left a box gets its default
    /// button's answer.
    void answerNextBoxes(std::initializer_list<MessageResult> answers);
    /// Answers for the next file dialogs: a path, or nothing for cancel. When none is left a
    /// file dialog is cancelled.
    void answerNextFileDialogs(std::initializer_list<std::optional<std::string>> answers);
    void answerWelcome(WelcomeChoice choice) { welcomeAnswer_ = choice; }
    /// Runs while each later message box is on screen (before it is answered), as the fitter
    /// may act in other windows meanwhile.
    void whileBoxOpen(std::function<void(const MessageBoxRequest&)> action);

    MessageResult showMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
    WelcomeChoice runWelcomeDialog(const std::string& caption) override;
    void runAboutDialog(const AboutDialogContent& content) override;
    void runEcuDetailsDialog(const EcuDetailsContent& content) override;

    std::vector<MessageBoxRequest> boxes() const;
    std::vector<FileDialogRequest> fileDialogs() const;
    std::vector<std::string> welcomeCaptions() const;
    /// The captions of the boxes shown, in order.
    std::vector<std::string> boxCaptions() const;
    std::vector<AboutDialogContent> aboutDialogs() const;
    std::vector<EcuDetailsContent> ecuDetailsDialogs() const;

private:
    mutable std::mutex mutex_;
    std::deque<MessageResult> boxAnswers_;
    std::deque<std::optional<std::string>> fileAnswers_;
    WelcomeChoice welcomeAnswer_ = WelcomeChoice::NewInstallation;
    std::function<void(const MessageBoxRequest&)> whileBoxOpen_;
    std::vector<MessageBoxRequest> boxes_;
    std::vector<FileDialogRequest> fileDialogs_;
    std::vector<std::string> welcomeCaptions_;
    std::vector<AboutDialogContent> aboutDialogs_;
    std::vector<EcuDetailsContent> ecuDetailsDialogs_;
};

}  // namespace oriel::fakes
