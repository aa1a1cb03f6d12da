// Diagnostic mode as one of the test runner's steps: the runner hands it every live record while
// `mode` is 22.
#pragma once

#include <memory>
#include <vector>

#include "fitting_tests/DiagnosticMode.h"
#include "fitting_tests/TestStep.h"
#include "fitting_tests/TestStepTable.h"
#include "session/Mode.h"

namespace oriel {

/// The mode itself belongs to the owner of the session, which starts and stops its runs from
/// the menu; the step only passes the records on.
class DiagnosticModeStep final : public TestStep {
public:
    explicit DiagnosticModeStep(DiagnosticMode& diagnostic) : diagnostic_(diagnostic) {}

    /// Nothing: a run starts afresh with DiagnosticMode::Start.
    void Reset() override {}
    /// Records no status and draws through its own screen, so `test` is not needed.
    void Step(const UdsDataRecord& record, RunningTest& /*test*/) override { diagnostic_.Step(record); }

private:
    DiagnosticMode& diagnostic_;
};

/// `steps` with diagnostic mode's step added for `mode` 22.
inline std::vector<TestStepEntry> withDiagnosticMode(std::vector<TestStepEntry> steps, DiagnosticMode& diagnostic) {
    steps.push_back({{MODE_DIAGNOSTIC}, std::make_unique<DiagnosticModeStep>(diagnostic)});
    return steps;
}

}  // namespace oriel
