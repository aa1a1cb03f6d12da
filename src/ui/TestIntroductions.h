// The words of the test buttons: the run-or-skip question, the introduction box and the stop.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace oriel {

/// One test button's start and stop.
struct TestIntroduction {
    int testIndex = 0;
    /// The values of `mode` while the test runs; the first is the one its start sets.
    std::vector<std::int32_t> codes;
    /// Skippable tests ask "run or skip" first, with this title and phrase.
    const char* skipTitle = nullptr;
    const char* runPhrase = nullptr;
    const char* introCaption = "";
    const char* introText = "";
    std::int32_t stopStatus = 0;
    const char* stopMessage = "";
    /// The upright-box image area is cleared after the stop message.
    bool stopClearsLevelImage = false;
    /// How the fitter is told that the test is not in this version yet.
    const char* featureName = "";
};

const TestIntroduction& walkthroughIntroduction();
const TestIntroduction& triggersIntroduction();
const TestIntroduction& calibrationIntroduction();
const TestIntroduction& clearanceIntroduction();
const TestIntroduction& elmIntroduction();
const TestIntroduction& turnTestIntroduction();

}  // namespace oriel
