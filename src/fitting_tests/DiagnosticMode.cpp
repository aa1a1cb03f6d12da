#include "fitting_tests/DiagnosticMode.h"

#include "fitting_tests/DiagnosticText.h"
#include "session/Mode.h"

namespace oriel {

namespace {
constexpr const char* kSaveFailedText = "Unable to save Diagnostic Data.";
}  // namespace

DiagnosticMode::DiagnosticMode(const DiagnosticModeServices& services) : services_(services) {
    // The writer reports a failure from its own thread; the live display simply goes on, and
    // the next record's text replaces the message.
    services_.writer.setFailureHandler([screen = &services_.screen](std::uint64_t) { screen->ShowText(kSaveFailedText); });
}

void DiagnosticMode::Start() {
    services_.screen.TickMenuItem(true);
    {
        std::lock_guard lock(mutex_);
        // A run that another operation took `mode` away from (a connect) never ended: its
        // waiting rows are written before the new run's header.
        endRun();
        ++run_;
        sampleCount_ = 0;
        running_ = true;
    }
    services_.session.mode = MODE_DIAGNOSTIC;
    services_.screen.ShowText("Waiting for UDS Data...");
    services_.screen.RefreshControls();
}

void DiagnosticMode::Stop() {
    {
        std::lock_guard lock(mutex_);
        endRun();
    }
    services_.screen.TickMenuItem(false);
    services_.screen.ShowText("Diagnostic mode ended.");
    services_.session.mode = MODE_IDLE;
    services_.screen.RefreshControls();
}

void DiagnosticMode::Close() {
    std::lock_guard lock(mutex_);
    endRun();
}

void DiagnosticMode::Step(const UdsDataRecord& record) {
    {
        std::lock_guard lock(mutex_);
        // A record that came while the fitter stopped the run belongs to no run.
        if (!running_) return;
        services_.screen.ShowTriggerInputs(record.left != 0, record.right != 0, record.reverse != 0);
        services_.screen.ShowText(diagnosticScreenText(record));
        if (sampleCount_ == 0) {
            const LocalDateTime now = services_.clock.localTime();
            services_.writer.Append({.run = run_, .csv = diagnosticCsvHeader(now), .txt = diagnosticTextHeader(now)});
        } else {
            pending_.csv += diagnosticCsvRow(record);
            pending_.txt += diagnosticTextRow(record);
            ++pending_.rows;
        }
        ++sampleCount_;
        if (sampleCount_ % 10 == kDiagnosticWriteDigit) {
            writePendingRows();
            return;
        }
        if (sampleCount_ <= kDiagnosticRecordLimit) return;
        endRun();
    }
    // At the limit the run ends without a message; the menu item loses its tick as when the
    // fitter stops it, so that its next click starts a new run. Controls wait for the
    // user-interface thread, so they are changed outside the lock that Stop takes there.
    std::int32_t running = MODE_DIAGNOSTIC;
    if (!services_.session.mode.compare_exchange_strong(running, MODE_IDLE)) return;
    services_.screen.TickMenuItem(false);
    services_.screen.RefreshControls();
}

bool DiagnosticMode::running() const {
    std::lock_guard lock(mutex_);
    return running_;
}

std::uint32_t DiagnosticMode::sampleCount() const {
    std::lock_guard lock(mutex_);
    return sampleCount_;
}

void DiagnosticMode::writePendingRows() {
    if (pending_.rows == 0) return;
    pending_.run = run_;
    services_.writer.Append(std::move(pending_));
    pending_ = DiagnosticBlock{};
}

void DiagnosticMode::endRun() {
    if (!running_) return;
    running_ = false;
    writePendingRows();
}

}  // namespace oriel
