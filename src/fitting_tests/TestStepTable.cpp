/*
 * Builds the runner's table of tests, pairing each `mode` code with a new step object of that
 * test; the services are not used here.
 */
#include "fitting_tests/TestStepTable.h"

#include "fitting_tests/SensorWalkthroughTest.h"
#include "fitting_tests/TriggersTest.h"
#include "session/Mode.h"

namespace oriel {

std::vector<TestStepEntry> MakeTestSteps(const TestStepServices& /*services*/) {
    std::vector<TestStepEntry> steps;
    steps.push_back({{MODE_SENSOR_WALKTHROUGH}, std::make_unique<SensorWalkthroughTest>()});
    steps.push_back({{MODE_TRIGGERS_TEST}, std::make_unique<TriggersTest>()});
    return steps;
}

}  // namespace oriel
