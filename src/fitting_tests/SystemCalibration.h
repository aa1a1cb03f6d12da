// The system calibration: the ECU's box must stand with one face up, within 10 degrees, for 60
// readings in a row; then the axis that carries gravity and the mean accelerations are stored.
#pragma once

#include "fitting_tests/CalibrationTally.h"
#include "fitting_tests/TestStep.h"

namespace oriel {

class SystemCalibration final : public TestStep {
public:
    /// The count of good readings and the sums start afresh.
    void Reset() override { tally_.reset(); }
    /// Shows the reading, the green or red box and its tone; stores the result and ends the
    /// test at the 60th good reading in a row. It never fails: the fitter moves the box or
    /// stops the test.
    void Step(const UdsDataRecord& record, RunningTest& test) override;

private:
    CalibrationTally tally_;
};

}  // namespace oriel
