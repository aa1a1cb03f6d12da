// The test buttons of the main dialog: the start of a test with its prompts, the skip of a
// skippable test, and the stop of the running one.
#pragma once

#include "ui/TestCommandContext.h"
#include "ui/TestIntroductions.h"

namespace oriel {

class TestCommands {
public:
    explicit TestCommands(const TestCommandContext& context) : context_(context) {}

    /// Starts the button's test, or stops it while it runs ("Stop Test").
    void SensorWalkthrough() { StartOrStop(walkthroughIntroduction()); }
    void TriggersTest() { StartOrStop(triggersIntroduction()); }
    void CalibrateSystem() { StartOrStop(calibrationIntroduction()); }
    void SensorClearance() { StartOrStop(clearanceIntroduction()); }
    void TurnTest() { StartOrStop(turnTestIntroduction()); }
    /// The ELM button's run-or-skip prompts: true to run ELM; a skip is recorded here.
    bool RunOrSkipElm();

    /// Yes/No with a question icon: "This will run <phrase>. ... Do you want to run the test?".
    bool AskRunTest(const char* title, const char* phrase);
    /// Yes/No with a warning icon and No the default: whether to skip the test.
    bool AskSkipTest(const char* title);
    /// OK/Cancel with an information icon; true for OK.
    bool ShowTestIntro(const char* caption, const char* text);

private:
    void StartOrStop(const TestIntroduction& test);
    /// The prompts, then the start. False when the fitter cancelled or skipped.
    bool AskToRun(const TestIntroduction& test);
    void Start(const TestIntroduction& test);
    void Stop(const TestIntroduction& test);
    void Skip(const TestIntroduction& test);
    /// Saves the installation file; a failure is shown in red.
    void SaveInstallationFile();

    TestCommandContext context_;
};

}  // namespace oriel
