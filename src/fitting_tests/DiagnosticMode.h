// Diagnostic mode: every live record shown on screen and logged to the two diagnostic data
// files, a run at a time, until the fitter stops it or the run reaches its record limit.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "fitting_tests/DiagnosticDataWriter.h"
#include "fitting_tests/DiagnosticScreen.h"
#include "link/UdsDataRecord.h"
#include "platform/Clock.h"
#include "session/SessionState.h"

namespace oriel {

/// A run ends by itself after this many records (about an hour at ten records a second).
inline constexpr std::uint32_t kDiagnosticRecordLimit = 36000;
/// Rows are written when the count of records taken in the run ends in this digit.
inline constexpr std::uint32_t kDiagnosticWriteDigit = 9;

/// Every member outlives the mode.
struct DiagnosticModeServices {
    SessionState& session;
    Clock& clock;
    DiagnosticDataWriter& writer;
    DiagnosticScreen& screen;
};

/// The first record of a run writes the header blocks only; every later record becomes a row of
/// both files. Rows are written in batches (the records 2 to 9 of the run, then ten at a time),
/// and the rows still waiting are written when the run ends, by the fitter or at the limit.
class DiagnosticMode {
public:
    explicit DiagnosticMode(const DiagnosticModeServices& services);

    /// Main dialog: the menu item ticked, a new run, `mode` = 22, "Waiting for UDS Data...".
    void Start();
    /// Main dialog: the run's waiting rows written, the tick removed, "Diagnostic mode ended.",
    /// `mode` = 1.
    void Stop();
    /// The program closes: a run still going ends and its waiting rows are written; nothing is
    /// shown. Called once the test thread has stopped.
    void Close();
    /// Test thread, once per live record while `mode` is 22; nothing once the run has ended.
    void Step(const UdsDataRecord& record);

    /// Whether a run is going on (from Start to Stop or the limit).
    bool running() const;
    /// Records taken in the current (or last) run.
    std::uint32_t sampleCount() const;

private:
    /// Queues the waiting rows as one block (nothing when none wait). Under the lock.
    void writePendingRows();
    /// Under the lock.
    void endRun();

    DiagnosticModeServices services_;
    mutable std::mutex mutex_;
    bool running_ = false;
    std::uint64_t run_ = 0;
    std::uint32_t sampleCount_ = 0;
    /// The rows of the records taken since the last write, as they go into each file.
    DiagnosticBlock pending_;
};

}  // namespace oriel
