// The triggers test: the left indicator, the right indicator and the reverse gear must each be
// seen alone, in that order; any other input fails the test at once.
#pragma once

#include <cstdint>

#include "fitting_tests/TestStep.h"

namespace oriel {

class TriggersTest final : public TestStep {
public:
    /// Back to waiting for the left indicator.
    void Reset() override {
        step_ = 0;
        count_ = 0;
    }
    void Step(const UdsDataRecord& record, RunningTest& test) override;

    std::int32_t stage() const { return step_; }

private:
    /// 0 left, 1 right, 2 reverse, 3 the final wait.
    std::int32_t step_ = 0;
    /// Consecutive records that showed exactly the expected input.
    std::int32_t count_ = 0;
};

}  // namespace oriel
