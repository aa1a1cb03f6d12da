/*
 * Routes the ELM button and the Run ELM and Check ELM menu items to the ELM procedure, using the
 * shared session mode to decide whether a command starts or stops a run. A start ticks its menu
 * item, prepares the test screen and asks the fitter while session.modalOpen is held. If the
 * fitter agrees, it resets the procedure and sets the mode for that procedure. A stop unticks both
 * items and returns the mode to idle. Only the button path writes the ELM test status and saves
 * the installation file.
 */
#include "ui/ElmCommands.h"

#include "installation/TestStatus.h"
#include "resources/ControlIds.h"
#include "session/ModalOpenScope.h"
#include "ui/TestIntroductions.h"

namespace oriel {

namespace {

MessageBoxRequest elmIntroBox() {
    const TestIntroduction& elm = elmIntroduction();
    return {elm.introCaption, elm.introText, MessageButtons::OkCancel, MessageIcon::Information, 0};
}

MessageBoxRequest checkElmBox() {
    return {"ELM",
            "This will check the current ELM state of all connected sensors. The ELM state will not be changed by "
            "this function. This will take about 15 seconds.\n\n",
            MessageButtons::OkCancel, MessageIcon::Information, 0};
}

}  // namespace

void ElmCommands::ElmButton() { startOrStopRun(Origin::Button); }

void ElmCommands::RunElm() { startOrStopRun(Origin::Menu); }

// The stop check comes first, so pressing either Run ELM source while the run or its restart
// states are current ends the run instead of starting another one.
void ElmCommands::startOrStopRun(Origin origin) {
    if (IsElmRunStoppable(ctx_.session.mode.load())) {
        stopRun(origin);
        return;
    }
    ctx_.controls.setMenuItemChecked(menu_item::RunElm, true);
    ctx_.prepareTestScreen();
    bool start = false;
    {
        // For the menu, the run-or-skip question is not asked. Because of short-circuit
        // evaluation, the introduction box only appears once the fitter has chosen to run.
        ModalOpenScope prompts(ctx_.session.modalOpen);
        start = (origin == Origin::Menu || ctx_.askRunOrSkip()) &&
                ctx_.dialogs.showMessageBox(elmIntroBox()) == MessageResult::Ok;
    }
    if (!start) {
        // Nothing runs, so the menu does not show ELM as running.
        ctx_.controls.setMenuItemChecked(menu_item::RunElm, false);
        ctx_.view.RefreshControls();
        return;
    }
    // Reset gets true only from the menu. The procedure is reset before the mode changes to
    // MODE_ELM_RUN.
    ctx_.elm.Reset(origin == Origin::Menu);
    ctx_.session.mode = MODE_ELM_RUN;
    if (origin == Origin::Button) {
        // The status is marked in progress and saved at once. A failed save only shows a red
        // message; the run has still started.
        ctx_.record.update([](InstallationRecord& r) { r.setTestStatus(TEST_INDEX_ELM, TEST_IN_PROGRESS); });
        saveInstallationFile();
    }
    ctx_.view.RefreshControls();
}

void ElmCommands::stopRun(Origin origin) {
    untickBoth();
    ctx_.view.ShowStatusMessage(false, kElmModeEndedText);
    ctx_.session.mode = MODE_IDLE;
    // Only the button put the status in progress, so only the button sets it back to not done.
    if (origin == Origin::Button) {
        ctx_.record.update([](InstallationRecord& r) { r.setTestStatus(TEST_INDEX_ELM, TEST_NOT_DONE); });
        saveInstallationFile();
    }
    ctx_.view.RefreshControls();
}

void ElmCommands::CheckElm() {
    if (IsElmCheckStoppable(ctx_.session.mode.load())) {
        untickBoth();
        ctx_.view.ShowStatusMessage(false, kElmCheckEndedText);
        ctx_.session.mode = MODE_IDLE;
        ctx_.view.RefreshControls();
        return;
    }
    ctx_.prepareTestScreen();
    ctx_.controls.setMenuItemChecked(menu_item::CheckElm, true);
    {
        ModalOpenScope prompts(ctx_.session.modalOpen);
        // Unlike Run ELM, a cancel here is confirmed in its own box and unticks only Check ELM.
        if (ctx_.dialogs.showMessageBox(checkElmBox()) == MessageResult::Ok) {
            ctx_.elm.Reset(false);
            ctx_.session.mode = MODE_ELM_CHECK;
        } else {
            (void)ctx_.dialogs.showMessageBox({"ELM", "ELM not checked.", MessageButtons::Ok, MessageIcon::Information, 0});
            ctx_.controls.setMenuItemChecked(menu_item::CheckElm, false);
        }
    }
    ctx_.view.RefreshControls();
}

void ElmCommands::untickBoth() {
    // In the restart states (8, 11) either command stops whichever procedure runs.
    ctx_.controls.setMenuItemChecked(menu_item::RunElm, false);
    ctx_.controls.setMenuItemChecked(menu_item::CheckElm, false);
}

void ElmCommands::saveInstallationFile() {
    const FileResult saved = ctx_.installationFiles.saveInstallationFile();
    if (!saved) ctx_.view.ShowStatusMessage(true, installationSaveText(saved));
}

}  // namespace oriel
