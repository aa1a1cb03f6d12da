/*
 * Feeds the triggers step records of indicator, reverse and user inputs, one fixture step per
 * record. The tests walk its stages (left, right, reverse, then a final wait) and check three
 * things: each input must hold for three records running, a wrong input fails at once, and a pass
 * ends the test and saves the file.
 */
#include "fitting_tests/TriggersTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestStepFixture.h"

namespace oriel {
namespace {

class TriggersTestTest : public TestStepFixture {
protected:
    void SetUp() override {
        triggers.Reset();
        startTest(6, TEST_INDEX_TRIGGERS, MODE_TRIGGERS_TEST);
    }
    void step(const UdsDataRecord& uds, int times = 1) {
        for (int i = 0; i < times; ++i) runStep(triggers, uds);
    }
    /// Left, right and reverse each confirmed.
    void passFirstThreeStages() {
        // Three records of each input in turn take the stage from 0 to 3.
        step(inputs(1, 0, 0), 3);
        step(inputs(0, 1, 0), 3);
        step(inputs(0, 0, 1), 3);
    }

    TriggersTest triggers;
};

TEST_F(TriggersTestTest, LeftRightReverseEachThreeRecordsThenThreeMorePasses) {
    step(inputs(0, 0, 0));
    EXPECT_EQ(screen.lastText(), "Trigger Test:\n\nActivate the Left Indicator\n\n");
    step(inputs(1, 0, 0), 3);
    // Three consecutive left records confirm the left stage and move the stage to 1.
    EXPECT_EQ(triggers.stage(), 1);
    // The left indicator still on when the right one is asked for does not fail.
    step(inputs(1, 0, 0));
    EXPECT_EQ(screen.lastText(), "Trigger Test:\n\nActivate the Right Indicator\n\n");
    step(inputs(0, 1, 0), 3);
    step(inputs(0, 1, 0));  // the right indicator still on at the reverse stage
    EXPECT_EQ(screen.lastText(), "Trigger Test:\n\nActivate the Reverse Gear\n\n");
    step(inputs(0, 0, 1), 3);
    EXPECT_EQ(triggers.stage(), 3);
    EXPECT_EQ(sounds(), std::vector<std::string>(3, "WindowsSuccess.wav"));

    // The final wait takes three records whatever their inputs. After two the test still runs, and
    // the third ends it with a pass.
    step(inputs(0, 0, 0, 1), 2);  // any inputs in the final wait
    EXPECT_EQ(session.mode.load(), MODE_TRIGGERS_TEST);
    step(inputs(1, 1, 1));
    EXPECT_EQ(status(TEST_INDEX_TRIGGERS), TEST_SUCCESS);
    EXPECT_EQ(storedStatus(TEST_INDEX_TRIGGERS), TEST_SUCCESS);
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_EQ(screen.lastText(), "Triggers Test Success\n\n");
    const auto calls = screen.calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "triggers ---") << "the trigger display cleared";
    EXPECT_EQ(calls.back(), "refresh");
    EXPECT_TRUE(installationSaved());
}

TEST_F(TriggersTestTest, AnInputThatDropsOutForOneRecordRestartsItsCount) {
    // Two left records, one without it, then two more: the dropout restarted the count, so only
    // two count and the stage stays 0. A third record after the dropout confirms left.
    step(inputs(1, 0, 0), 2);
    step(inputs(0, 0, 0));
    step(inputs(1, 0, 0), 2);
    EXPECT_EQ(triggers.stage(), 0);
    step(inputs(1, 0, 0));
    EXPECT_EQ(triggers.stage(), 1);
}

TEST_F(TriggersTestTest, AWrongInputFailsAtOnceNamingTheFirstCulprit) {
    struct Case {
        const char* what;
        int stage;  // 0 left, 1 right, 2 reverse expected
        UdsDataRecord uds;
        const char* message;
    };
    // The first test shows that the input of the stage just confirmed is tolerated when held over.
    // Each of these extra inputs instead fails the stage on its first record.
    const Case cases[] = {
        {"left and right together", 0, inputs(1, 1, 0), "Expected the left trigger but the right trigger was detected"},
        {"reverse first", 0, inputs(0, 0, 1), "Expected the left trigger but the reverse trigger was detected"},
        {"user input first", 0, inputs(0, 0, 0, 1), "Expected the left trigger but the user trigger was detected"},
        {"reverse for right", 1, inputs(0, 0, 1), "Expected the right trigger but the reverse trigger was detected"},
        {"right with user", 1, inputs(0, 1, 0, 1), "Expected the right trigger but the user trigger was detected"},
        {"left for reverse", 2, inputs(1, 0, 0), "Expected the reverse trigger but the left trigger was detected"},
        {"reverse with user", 2, inputs(0, 0, 1, 1), "Expected the reverse trigger but the user trigger was detected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        triggers.Reset();
        startTest(6, TEST_INDEX_TRIGGERS, MODE_TRIGGERS_TEST);
        screen.clear();
        // Reach the stage under test by confirming each earlier stage with three records.
        if (c.stage >= 1) step(inputs(1, 0, 0), 3);
        if (c.stage >= 2) step(inputs(0, 1, 0), 3);
        // The clock's slept time before the wrong record, so that the failure's own pause can be
        // measured as exactly 1000 ms.
        const std::int64_t sleptBefore = fake.clock.sleptMs();
        step(c.uds);
        const auto texts = screen.texts();
        ASSERT_GE(texts.size(), 2u);
        // A failure shows the message alone and then again with Test failed appended, as the last
        // two texts.
        EXPECT_EQ(texts[texts.size() - 2], std::string("Trigger Test:\n\n") + c.message + "\n\n");
        EXPECT_EQ(texts.back(), std::string("Trigger Test:\n\n") + c.message + "\n\nTest failed\n\n");
        EXPECT_EQ(status(TEST_INDEX_TRIGGERS), TEST_NOT_DONE);
        EXPECT_EQ(session.mode.load(), MODE_IDLE);
        EXPECT_EQ(sounds().back(), "WindowsError.wav");
        EXPECT_EQ(fake.clock.sleptMs() - sleptBefore, 1000);
    }
}

TEST_F(TriggersTestTest, TheFinalWaitIgnoresInputs) {
    passFirstThreeStages();
    // Right and user inputs during the final wait would fail an earlier stage, but here the three
    // records still pass.
    step(inputs(0, 1, 0, 1), 3);
    EXPECT_EQ(status(TEST_INDEX_TRIGGERS), TEST_SUCCESS);
}

}  // namespace
}  // namespace oriel
