/*
 * Stands in for the program's dialogs in tests. Message boxes and file dialogs take their answers
 * from queues the test fills beforehand, falling back to the default button or to cancel, and
 * every request is logged so a test can read back what was shown. A hook can run while each box is
 * open, outside the lock, so it may show further boxes that take the next queued answers. All
 * state sits behind one mutex, so the logs can be read while boxes are being shown.
 */
#include "fakes/FakeDialogs.h"

namespace oriel::fakes {

namespace {

// A defaultButton of 1 picks the second button: an OkCancel box with default 1 answers Cancel, and
// one with any other value answers Ok.
MessageResult defaultAnswer(const MessageBoxRequest& request) {
    switch (request.buttons) {
        case MessageButtons::Ok: return MessageResult::Ok;
        case MessageButtons::OkCancel:
            return request.defaultButton == 1 ? MessageResult::Cancel : MessageResult::Ok;
        case MessageButtons::YesNo:
            return request.defaultButton == 1 ? MessageResult::No : MessageResult::Yes;
    }
    // Reached only for a buttons value outside the three cases above.
    return MessageResult::Ok;
}

}  // namespace

void FakeDialogs::answerNextBoxes(std::initializer_list<MessageResult> answers) {
    std::lock_guard lock(mutex_);
    // Appends, so answers given over several calls are used in call order.
    boxAnswers_.insert(boxAnswers_.end(), answers);
}

void FakeDialogs::answerNextFileDialogs(std::initializer_list<std::optional<std::string>> answers) {
    std::lock_guard lock(mutex_);
    fileAnswers_.insert(fileAnswers_.end(), answers);
}

void FakeDialogs::whileBoxOpen(std::function<void(const MessageBoxRequest&)> action) {
    std::lock_guard lock(mutex_);
    whileBoxOpen_ = std::move(action);
}

MessageResult FakeDialogs::showMessageBox(const MessageBoxRequest& request) {
    std::function<void(const MessageBoxRequest&)> action;
    // Worked out before the lock is taken; a queued answer, if there is one, replaces it.
    MessageResult answer = defaultAnswer(request);
    {
        std::lock_guard lock(mutex_);
        // The box is logged and its answer taken before the hook runs, so a box the hook shows
        // gets the answer queued after this one.
        boxes_.push_back(request);
        if (!boxAnswers_.empty()) {
            answer = boxAnswers_.front();
            boxAnswers_.pop_front();
        }
        action = whileBoxOpen_;
    }
    // Without the lock: the action may show boxes of its own.
    if (action) action(request);
    return answer;
}

std::optional<std::string> FakeDialogs::chooseFile(const FileDialogRequest& request) {
    std::lock_guard lock(mutex_);
    fileDialogs_.push_back(request);
    // With nothing queued the dialog counts as cancelled, but the request is still logged.
    if (fileAnswers_.empty()) return std::nullopt;
    auto answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    return answer;
}

WelcomeChoice FakeDialogs::runWelcomeDialog(const std::string& caption) {
    std::lock_guard lock(mutex_);
    welcomeCaptions_.push_back(caption);
    // The same choice on every call, not a queue.
    return welcomeAnswer_;
}

void FakeDialogs::runAboutDialog(const AboutDialogContent& content) {
    std::lock_guard lock(mutex_);
    aboutDialogs_.push_back(content);
}

void FakeDialogs::runEcuDetailsDialog(const EcuDetailsContent& content) {
    std::lock_guard lock(mutex_);
    ecuDetailsDialogs_.push_back(content);
}

std::vector<AboutDialogContent> FakeDialogs::aboutDialogs() const {
    std::lock_guard lock(mutex_);
    return aboutDialogs_;
}

std::vector<EcuDetailsContent> FakeDialogs::ecuDetailsDialogs() const {
    std::lock_guard lock(mutex_);
    return ecuDetailsDialogs_;
}

std::vector<MessageBoxRequest> FakeDialogs::boxes() const {
    std::lock_guard lock(mutex_);
    return boxes_;
}

std::vector<FileDialogRequest> FakeDialogs::fileDialogs() const {
    std::lock_guard lock(mutex_);
    return fileDialogs_;
}

std::vector<std::string> FakeDialogs::welcomeCaptions() const {
    std::lock_guard lock(mutex_);
    return welcomeCaptions_;
}

std::vector<std::string> FakeDialogs::boxCaptions() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> captions;
    // Built from the log while the lock is held, so the captions match one moment's list of boxes.
    for (const auto& box : boxes_) captions.push_back(box.caption);
    return captions;
}

}  // namespace oriel::fakes
