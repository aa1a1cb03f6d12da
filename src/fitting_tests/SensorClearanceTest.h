// The sensor clearance test: over 400 records with the side of the vehicle clear, no fitted
// sensor may report an object in more than 12; each sensor's mean reading is stored.
#pragma once

#include <atomic>
#include <cstdint>

#include "fitting_tests/ClearanceTally.h"
#include "fitting_tests/TestStep.h"

namespace oriel {

class SensorClearanceTest final : public TestStep {
public:
    /// Counts and means start afresh.
    void Reset() override;
    /// Marks each fitted sensor red or green and sounds its distance; after the last record,
    /// the evaluation shows the sensors one by one, stores the results and ends the test.
    void Step(const UdsDataRecord& record, RunningTest& test) override;

private:
    /// About 0.6 s + 0.7 s per sensor of showing the result, then the status and the save.
    void Evaluate(RunningTest& test, int sensorCount);

    ClearanceTally tally_;
    /// Counts the starts, so that an evaluation still pausing when the fitter stops the test
    /// and starts it again does not speak for the new run.
    std::atomic<std::uint64_t> run_{0};
};

}  // namespace oriel
