// One installation test as the runner sees it: a reset before its start, and one step for
// every live record while `mode` holds one of its codes.
#pragma once

#include "fitting_tests/RunningTest.h"
#include "link/UdsDataRecord.h"

namespace oriel {

class TestStep {
public:
    virtual ~TestStep() = default;
    /// Main dialog, before `mode` is set to the test's code: the test's state starts afresh.
    virtual void Reset() = 0;
    /// Test thread, once per live record. Everything the step writes, shows or plays goes
    /// through `test`, which drops it once the fitter has stopped the test.
    virtual void Step(const UdsDataRecord& record, RunningTest& test) = 0;
};

}  // namespace oriel
