/*
 * Handles a fitting test's button. The same button stops a test whose code is the current mode;
 * otherwise it asks whether to run or skip the test and starts it through the test runner. Each
 * test's wording, codes, record index and stop behaviour come from its TestIntroduction, so one
 * flow serves every test. Starting, stopping and skipping each change the record, save the
 * installation file and refresh the controls. The start prompts run with the session's modalOpen
 * held, so other commands are refused meanwhile.
 */
#include "ui/TestCommands.h"

#include <algorithm>
#include <string>

#include "session/ModalOpenScope.h"
#include "session/Mode.h"

namespace oriel {

namespace {

// A test counts as running when the session mode equals any one of its codes.
bool runsWith(const TestIntroduction& test, std::int32_t mode) {
    return std::find(test.codes.begin(), test.codes.end(), mode) != test.codes.end();
}

}  // namespace

bool TestCommands::AskRunTest(const char* title, const char* phrase) {
    const std::string text = std::string("This will run ") + phrase +
                             ".\n\nThis test can be skipped. However, it is recommended to run this test to ensure "
                             "correct operation of the system.\n\nDo you want to run the test?";
    return context_.dialogs.showMessageBox({title, text, MessageButtons::YesNo, MessageIcon::Question, 0}) ==
           MessageResult::Yes;
}

bool TestCommands::AskSkipTest(const char* title) {
    return context_.dialogs.showMessageBox(
               {title,
                "If the test is skipped a note will be made in the installation log.\n\nYou can redo the test at any "
                "time.\n\nDo you want to skip the test?",
                MessageButtons::YesNo, MessageIcon::Warning, 1}) == MessageResult::Yes;
}

bool TestCommands::ShowTestIntro(const char* caption, const char* text) {
    // Cancel, or any answer other than OK, abandons the start.
    return context_.dialogs.showMessageBox({caption, text, MessageButtons::OkCancel, MessageIcon::Information, 0}) ==
           MessageResult::Ok;
}

void TestCommands::StartOrStop(const TestIntroduction& test) {
    // Stopping is reached without holding modalOpen.
    if (runsWith(test, context_.session.mode.load())) {
        Stop(test);
        return;
    }
    // Held until this function returns, so Start also runs with modalOpen set.
    ModalOpenScope promptsOpen(context_.session.modalOpen);
    if (!AskToRun(test)) return;
    // When the runner has no step for the test's first code, nothing is changed and the fitter is
    // told.
    if (context_.runner.stepFor(test.codes.front()) == nullptr) {
        context_.view.ShowStatusMessage(true, std::string(test.featureName) + " is not available in this version yet.");
        return;
    }
    Start(test);
}

bool TestCommands::AskToRun(const TestIntroduction& test) {
    // A test with no skipTitle goes straight to its introduction. Answering No to the run question
    // offers the skip and never shows the introduction.
    if (test.skipTitle != nullptr && !AskRunTest(test.skipTitle, test.runPhrase)) {
        if (AskSkipTest(test.skipTitle)) Skip(test);
        return false;
    }
    return ShowTestIntro(test.introCaption, test.introText);
}

void TestCommands::Start(const TestIntroduction& test) {
    const TestCommandContext& c = context_;
    c.prepareTestScreen();
    // The runner is reset for the first code before the record and the mode change.
    c.runner.ResetBeforeStart(test.codes.front());
    // The status first: a step that found the test's code in `mode` with an earlier result
    // still in the record would end the test at its first record.
    c.record.update([&](InstallationRecord& r) { r.setTestStatus(test.testIndex, TEST_IN_PROGRESS); });
    // runsWith later sees this code in the mode, so the next click on the button stops this test.
    c.session.mode = test.codes.front();
    c.view.ShowStatusMessage(false, "Waiting for UDS Data...");
    SaveInstallationFile();
    c.view.RefreshControls();
}

void TestCommands::Stop(const TestIntroduction& test) {
    const TestCommandContext& c = context_;
    // The test may have ended itself since the click; its own result then stands.
    if (!c.runner.StopByUser(test.codes, test.testIndex, test.stopStatus)) return;
    c.view.ShowStatusMessage(false, test.stopMessage);
    if (test.stopClearsLevelImage) c.screen.ClearLevelImageArea();
    SaveInstallationFile();
    c.view.RefreshControls();
}

void TestCommands::Skip(const TestIntroduction& test) {
    // Skipping needs no runner: only the record's test status changes.
    context_.record.update([&](InstallationRecord& r) { r.setTestStatus(test.testIndex, TEST_SKIPPED); });
    SaveInstallationFile();
    context_.view.RefreshControls();
}

bool TestCommands::RunOrSkipElm() {
    const TestIntroduction& elm = elmIntroduction();
    // True means ELM is to run. False means it was declined, whether or not a skip was then
    // recorded.
    if (AskRunTest(elm.skipTitle, elm.runPhrase)) return true;
    if (AskSkipTest(elm.skipTitle)) Skip(elm);
    return false;
}

void TestCommands::SaveInstallationFile() {
    const FileResult saved = context_.installationFiles.saveInstallationFile();
    // A failed save only shows a warning, and the calling flow carries on.
    if (!saved) context_.view.ShowStatusMessage(true, installationSaveText(saved));
}

}  // namespace oriel
