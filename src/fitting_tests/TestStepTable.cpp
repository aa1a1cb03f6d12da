#include "fitting_tests/TestStepTable.h"

#include "fitting_tests/SensorClearanceTest.h"
#include "fitting_tests/SensorWalkthroughTest.h"
#include "fitting_tests/SpeedAndTurnTest.h"
#include "fitting_tests/SystemCalibration.h"
#include "fitting_tests/TriggersTest.h"
#include "session/Mode.h"

namespace oriel {

std::vector<TestStepEntry> MakeTestSteps(const TestStepServices& /*services*/) {
    std::vector<TestStepEntry> steps;
    steps.push_back({{MODE_SENSOR_WALKTHROUGH}, std::make_unique<SensorWalkthroughTest>()});
    steps.push_back({{MODE_TRIGGERS_TEST}, std::make_unique<TriggersTest>()});
    steps.push_back({{MODE_SYSTEM_CALIBRATION}, std::make_unique<SystemCalibration>()});
    steps.push_back({{MODE_SENSOR_CLEARANCE}, std::make_unique<SensorClearanceTest>()});
    steps.push_back({{MODE_TURN_TEST_STARTING, MODE_TURN_TEST}, std::make_unique<SpeedAndTurnTest>()});
    return steps;
}

}  // namespace oriel
