#include "fitting_tests/ElmSteps.h"

#include <memory>

#include "session/Mode.h"

namespace oriel {

// ELM's exchanges with the ECU move `mode` through the restart states and back, and the
// procedure itself makes sure that a stop by the fitter is not undone: it does not go through
// the runner's hold on the test, whose codes it leaves during a restart.
void ElmRunStep::Step(const UdsDataRecord& record, RunningTest& /*test*/) { elm_.RunStep(record); }

void ElmCheckStep::Step(const UdsDataRecord& record, RunningTest& /*test*/) { elm_.CheckStep(record); }

std::vector<TestStepEntry> WithElmSteps(std::vector<TestStepEntry> steps, ElmProcedure& elm) {
    steps.push_back({{MODE_ELM_RUN}, std::make_unique<ElmRunStep>(elm)});
    steps.push_back({{MODE_ELM_CHECK}, std::make_unique<ElmCheckStep>(elm)});
    return steps;
}

}  // namespace oriel
