// Run ELM and Check ELM: the sensors' ELM mode activated by six restarts of their UDS output,
// or its current state read after one restart, one step per live record on the test thread.
#pragma once

#include <cstdint>

#include "fitting_tests/ElmContext.h"
#include "fitting_tests/ElmReadings.h"
#include "fitting_tests/ElmTexts.h"
#include "link/UdsDataRecord.h"

namespace oriel {

/// Run ELM: phase 0 counts 61 records, then each restart is followed by three captures; the
/// answering sensors and the activation counters are checked after each, and the sixth
/// restart's captures end the run. Check ELM: 61 records, one restart, three captures, then
/// the ECU's stored ELM state.
class ElmProcedure {
public:
    explicit ElmProcedure(const ElmContext& context) : ctx_(context) {}

    /// Before `mode` is set to 7 or 12, on the user-interface thread. `startedFromMenu` is
    /// false for the ELM button and for Check ELM.
    void Reset(bool startedFromMenu);

    /// One step of Run ELM (mode 7) for one record.
    void RunStep(const UdsDataRecord& record);
    /// One step of Check ELM (mode 12) for one record.
    void CheckStep(const UdsDataRecord& record);

    /// The UDS restarts done so far.
    int phase() const { return phase_; }
    /// The ECU's ELM data of the last "GETELM" answered; all 0xFF until one is.
    const EcuElmData& ecuElmData() const { return ecuElmData_; }

private:
    /// The answering sensors at the first record of a phase and until the third capture;
    /// false, after showing why, when they or the activation counters say the run has failed.
    bool sensorsStillAsAtStart(const UdsDataRecord& record);
    /// Restarts when more than `threshold` records were counted in this phase; false when the
    /// procedure has ended meanwhile.
    bool restartAfter(int threshold, bool run);
    void completeRun();
    void completeCheck();
    /// A failed run or check: the text, an ELM status in progress back to not done, idle.
    void fail(const std::string& text, bool run);
    /// Sets the ELM status from `from` to `to` and saves the installation file, when it is `from`.
    void moveElmStatus(std::int32_t from, std::int32_t to);
    /// After a result box, which may stay open longer than the heartbeat limit.
    void heardFromEcuJustNow();
    /// `mode` idle, the menu item unticked, the buttons refreshed.
    void endProcedure(bool run);

    ElmContext ctx_;
    int recordCount_ = 0;
    int phase_ = 0;
    ElmCaptures captures_;
    SensorList currentSensors_;
    SensorList initialSensors_;
    bool startedFromMenu_ = false;
    EcuElmData ecuElmData_ = filledEcuElmData();

    static EcuElmData filledEcuElmData() {
        EcuElmData none;
        none.fill(kNoEcuElmData);
        return none;
    }
};

}  // namespace oriel
