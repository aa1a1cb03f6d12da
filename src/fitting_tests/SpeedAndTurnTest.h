// The speed and turn test: after averaging the gyroscope at rest, the fitter pulls away,
// turns left, turns right and reverses, prompted on screen and by sounds; the B7 pulse signal
// is checked on every record.
#pragma once

#include "fitting_tests/SpeedAndTurnSequence.h"
#include "fitting_tests/TestStep.h"

namespace oriel {

class SpeedAndTurnTest final : public TestStep {
public:
    void Reset() override { sequence_.reset(); }
    /// The set-up step while `mode` is 14 (it moves `mode` on to 15 after 50 records), then
    /// one step of the sequence per record.
    void Step(const UdsDataRecord& record, RunningTest& test) override;

    const SpeedAndTurnSequence& sequence() const { return sequence_; }

private:
    SpeedAndTurnSequence sequence_;
};

}  // namespace oriel
