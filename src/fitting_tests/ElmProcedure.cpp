#include "fitting_tests/ElmProcedure.h"

#include "fitting_tests/ElmExchanges.h"
#include "installation/TestStatus.h"
#include "resources/ControlIds.h"

namespace oriel {

namespace {

/// Records counted before the restart: in phases 0 and 5 from the phase's first record, in
/// phases 1 to 4 from the record of the third capture.
constexpr int kLongPhaseCount = 60;
constexpr int kShortPhaseCount = 35;
/// Run ELM ends with the captures after this restart.
constexpr int kRunRestarts = 6;

}  // namespace

void ElmProcedure::Reset(bool startedFromMenu) {
    ctx_.view.ShowStatusMessage(false, kElmWaitingText);
    recordCount_ = 0;
    phase_ = 0;
    captures_ = ElmCaptures{};
    currentSensors_.clear();
    initialSensors_.clear();
    startedFromMenu_ = startedFromMenu;
}

void ElmProcedure::RunStep(const UdsDataRecord& record) {
    if (phase_ > 0) (void)CaptureElmReading(captures_, initialSensors_, record);
    if (recordCount_ == 0 && !sensorsStillAsAtStart(record)) return;
    if (captures_.count == kElmCapturesPerPhase || phase_ == 0) ++recordCount_;

    if (phase_ == 0) {
        ctx_.view.ShowStatusMessage(false, ElmProgressText(phase_));
        (void)restartAfter(kLongPhaseCount, true);
        return;
    }
    if (captures_.count < kElmCapturesPerPhase) return;
    if (phase_ < kRunRestarts) {
        ctx_.view.ShowStatusMessage(false, ElmProgressText(phase_));
        (void)restartAfter(phase_ == kRunRestarts - 1 ? kLongPhaseCount : kShortPhaseCount, true);
        return;
    }
    completeRun();
}

void ElmProcedure::CheckStep(const UdsDataRecord& record) {
    if (phase_ > 0) (void)CaptureElmReading(captures_, initialSensors_, record);
    if (phase_ == 0) {
        if (recordCount_ == 0) {
            currentSensors_ = AnsweringSensors(record);
            initialSensors_ = currentSensors_;
        }
        ++recordCount_;
        ctx_.view.ShowStatusMessage(false, kElmCheckRunningText);
        (void)restartAfter(kLongPhaseCount, false);
        return;
    }
    if (captures_.count == kElmCapturesPerPhase) completeCheck();
}

bool ElmProcedure::sensorsStillAsAtStart(const UdsDataRecord& record) {
    currentSensors_ = AnsweringSensors(record);
    if (phase_ == 0) {
        initialSensors_ = currentSensors_;
        return true;
    }
    // Until the third capture the restart may still be settling: only then do they count.
    if (captures_.count < kElmCapturesPerPhase) return true;
    if (currentSensors_ != initialSensors_) {
        fail(ElmSensorsChangedText(initialSensors_, currentSensors_), true);
        return false;
    }
    if (phase_ < kRunRestarts) {
        if (const auto sensor = FirstCounterOffTrack(captures_, initialSensors_, phase_)) {
                fail(ElmEnvironmentChangedText(*sensor, phase_, captures_.counterReading[*sensor]), true);
            return false;
        }
    }
    return true;
}

bool ElmProcedure::restartAfter(int threshold, bool run) {
    if (recordCount_ <= threshold) return true;
    const ExchangeOutcome restarted = run ? RestartUdsOutput(ctx_, MODE_ELM_RUN, MODE_ELM_RUN_WAITING)
                                          : RestartUdsOutput(ctx_, MODE_ELM_CHECK, MODE_ELM_CHECK_WAITING);
    switch (restarted) {
        case ExchangeOutcome::Done: break;
        case ExchangeOutcome::NoAnswer: fail(kElmNotRespondingText, run); return false;
        case ExchangeOutcome::Stopped: return false;
    }
    ++phase_;
    recordCount_ = 0;
    captures_.count = 0;
    return true;
}

void ElmProcedure::completeRun() {
    ctx_.view.ShowStatusMessage(false, ElmCompleteText());
    moveElmStatus(TEST_IN_PROGRESS, TEST_SUCCESS);
    endProcedure(true);
    (void)ctx_.dialogs.showMessageBox(ElmResultBox(ElmResultForm::Run, currentSensors_, captures_, ecuElmData_));
    const std::int32_t clearance =
        ctx_.record.read([](const InstallationRecord& r) { return r.testStatus[TEST_INDEX_CLEARANCE]; });
    if (ShouldAdviseClearanceTest(clearance, startedFromMenu_)) (void)ctx_.dialogs.showMessageBox(ClearanceAdvisoryBox());
    heardFromEcuJustNow();
}

void ElmProcedure::completeCheck() {
    if (FetchEcuElmData(ctx_, MODE_ELM_CHECK, ecuElmData_) == ExchangeOutcome::Stopped) return;
    ctx_.view.ShowStatusMessage(false, kElmCheckCompleteText);
    endProcedure(false);
    (void)ctx_.dialogs.showMessageBox(ElmResultBox(ElmResultForm::Check, currentSensors_, captures_, ecuElmData_));
    heardFromEcuJustNow();
}

void ElmProcedure::heardFromEcuJustNow() {
    // While the box was open the test thread held the next record, and the listening thread,
    // waiting to hand it over, read none of the heartbeats that came meanwhile: they are still
    // on the line, so the time the box was open is no silence of the ECU.
    ctx_.link.lastHeartbeatMs = ctx_.clock.monotonicMs();
}

void ElmProcedure::fail(const std::string& text, bool run) {
    ctx_.view.ShowStatusMessage(false, text);
    moveElmStatus(TEST_IN_PROGRESS, TEST_NOT_DONE);
    endProcedure(run);
}

void ElmProcedure::moveElmStatus(std::int32_t from, std::int32_t to) {
    const bool moved = ctx_.record.update([&](InstallationRecord& r) {
        if (r.testStatus[TEST_INDEX_ELM] != from) return false;
        r.setTestStatus(TEST_INDEX_ELM, to);
        return true;
    });
    if (!moved) return;
    const FileResult saved = ctx_.installationFiles.saveInstallationFile();
    if (!saved) ctx_.view.ShowStatusMessage(true, installationSaveText(saved));
}

void ElmProcedure::endProcedure(bool run) {
    ctx_.session.mode = MODE_IDLE;
    // The menu shows the procedure as ended, so that its next click starts a new one.
    ctx_.controls.setMenuItemChecked(run ? menu_item::RunElm : menu_item::CheckElm, false);
    ctx_.view.RefreshControls();
}

}  // namespace oriel
