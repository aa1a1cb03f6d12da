// Run ELM and Check ELM as the runner's tests: each step hands the record to the one ELM
// procedure, which the ELM commands reset before they start it.
#pragma once

#include <vector>

#include "fitting_tests/ElmProcedure.h"
#include "fitting_tests/TestStep.h"
#include "fitting_tests/TestStepTable.h"

namespace oriel {

/// Run ELM (mode 7).
class ElmRunStep final : public TestStep {
public:
    explicit ElmRunStep(ElmProcedure& elm) : elm_(elm) {}
    /// The ELM commands reset the procedure themselves, with how it was started.
    void Reset() override {}
    void Step(const UdsDataRecord& record, RunningTest& test) override;

private:
    ElmProcedure& elm_;
};

/// Check ELM (mode 12).
class ElmCheckStep final : public TestStep {
public:
    explicit ElmCheckStep(ElmProcedure& elm) : elm_(elm) {}
    void Reset() override {}
    void Step(const UdsDataRecord& record, RunningTest& test) override;

private:
    ElmProcedure& elm_;
};

/// `steps` with the two ELM procedures added.
std::vector<TestStepEntry> WithElmSteps(std::vector<TestStepEntry> steps, ElmProcedure& elm);

}  // namespace oriel
