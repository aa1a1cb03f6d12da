// Which test step runs for which value of `mode`: one line per test in TestStepTable.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "fitting_tests/TestStep.h"
#include "fitting_tests/TestStepServices.h"

namespace oriel {

/// One test: the values of `mode` that run its step (and during which it counts as running),
/// and the test itself.
struct TestStepEntry {
    std::vector<std::int32_t> codes;
    std::unique_ptr<TestStep> step;
};

/// Every installation test of the program, made once by the runner.
std::vector<TestStepEntry> MakeTestSteps(const TestStepServices& services);

}  // namespace oriel
