#include "fitting_tests/TestRunner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "TestStepFixture.h"

namespace oriel {
namespace {

/// A test that counts its steps; on its second step it pauses, then passes and ends.
class PassingAfterPause final : public TestStep {
public:
    void Reset() override { steps = 0; }
    void Step(const UdsDataRecord& /*record*/, RunningTest& test) override {
        if (++steps < 2) return;
        test.Pause(1000);
        test.SetTestStatus(TEST_INDEX_CLEARANCE, TEST_SUCCESS);
        test.ShowText("passed");
        if (!test.EndTest()) return;
        test.RefreshControls();
        test.SaveInstallationFile();
    }
    std::atomic<int> steps{0};
};

class TestRunnerTest : public TestStepFixture {
protected:
    std::vector<TestStepEntry> oneTest(std::vector<std::int32_t> testCodes) {
        auto step = std::make_unique<PassingAfterPause>();
        counting = step.get();
        std::vector<TestStepEntry> steps;
        steps.push_back({std::move(testCodes), std::move(step)});
        return steps;
    }
    PassingAfterPause* counting = nullptr;
};

// The listening thread hands over each live line only once the slot is free again; without a
// test running, the test thread must still take every record, or the listening thread stops
// reading the line (and noticing lost heartbeats) after the second live line.
TEST_F(TestRunnerTest, TakesEveryRecordWhileNoTestRunsSoHandOversNeverStall) {
    session.mode = MODE_IDLE;
    TestRunner runner(link.mailbox, services, oneTest({MODE_SENSOR_CLEARANCE}));
    runner.Start();
    for (int line = 1; line <= 20; ++line) link.mailbox.HandOver("Timestamp:" + std::to_string(line) + ",System:0");
    link.mailbox.Shutdown();
    runner.Stop();
    EXPECT_GE(runner.recordsTaken(), 19u) << "the last record may still have been waiting";
    EXPECT_EQ(runner.stepsRun(), 0u);
    EXPECT_EQ(counting->steps, 0);
    EXPECT_EQ(link.mailbox.droppedCount(), 0u);
}

TEST_F(TestRunnerTest, RunsTheStepOfTheTestThatModeSelectsForEachRecord) {
    startTest(6, TEST_INDEX_CLEARANCE, MODE_TURN_TEST);
    TestRunner runner(link.mailbox, services, oneTest({MODE_TURN_TEST_STARTING, MODE_TURN_TEST}));
    runner.Start();
    link.mailbox.HandOver("Timestamp:1");
    link.mailbox.HandOver("Timestamp:2");
    link.mailbox.HandOver("Timestamp:3");  // waits until the second step (with its pause) is done
    link.mailbox.Shutdown();
    runner.Stop();
    EXPECT_EQ(status(TEST_INDEX_CLEARANCE), TEST_SUCCESS);
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_EQ(screen.lastText(), "passed");
    EXPECT_TRUE(installationSaved());
}

TEST_F(TestRunnerTest, RegisteredTestsAreFoundByEveryCodeTheyRunWith) {
    TestRunner runner(link.mailbox, services, oneTest({MODE_TURN_TEST_STARTING, MODE_TURN_TEST}));
    EXPECT_EQ(runner.stepFor(MODE_TURN_TEST_STARTING), counting);
    EXPECT_EQ(runner.stepFor(MODE_TURN_TEST), counting);
    EXPECT_EQ(runner.stepFor(MODE_IDLE), nullptr);
    EXPECT_EQ(runner.step<PassingAfterPause>(), counting);

    TestRunner program(link.mailbox, services);
    for (const std::int32_t code : {MODE_SENSOR_WALKTHROUGH, MODE_TRIGGERS_TEST}) {
        EXPECT_NE(program.stepFor(code), nullptr) << code;
    }
}

// A stop while the step pauses: the step's own later writes (its pass, its end, its text, its
// save) must not turn the stopped test into a pass.
TEST_F(TestRunnerTest, ATestStoppedWhileItsStepRunsStaysStopped) {
    startTest(6, TEST_INDEX_CLEARANCE, MODE_SENSOR_CLEARANCE);
    TestRunner runner(link.mailbox, services, oneTest({MODE_SENSOR_CLEARANCE}));
    fake.clock.afterEachWait([&](std::int64_t) {
        (void)runner.StopByUser({MODE_SENSOR_CLEARANCE}, TEST_INDEX_CLEARANCE, TEST_NOT_DONE);
    });
    runner.Start();
    link.mailbox.HandOver("Timestamp:1");
    link.mailbox.HandOver("Timestamp:2");
    link.mailbox.HandOver("Timestamp:3");
    link.mailbox.Shutdown();
    runner.Stop();
    EXPECT_EQ(counting->steps, 2);
    EXPECT_EQ(status(TEST_INDEX_CLEARANCE), TEST_NOT_DONE);
    EXPECT_EQ(storedStatus(TEST_INDEX_CLEARANCE), TEST_NOT_DONE);
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_TRUE(screen.texts().empty());
    EXPECT_FALSE(installationSaved());
}

TEST_F(TestRunnerTest, AStopAfterTheTestEndedItselfWritesNothing) {
    TestRunner runner(link.mailbox, services, oneTest({MODE_TRIGGERS_TEST}));
    session.mode = MODE_IDLE;
    record.update([](InstallationRecord& r) { r.setTestStatus(TEST_INDEX_TRIGGERS, TEST_SUCCESS); });
    EXPECT_FALSE(runner.StopByUser({MODE_TRIGGERS_TEST}, TEST_INDEX_TRIGGERS, TEST_SKIPPED));
    EXPECT_EQ(status(TEST_INDEX_TRIGGERS), TEST_SUCCESS);
}

TEST_F(TestRunnerTest, StopsWithoutAnyRecordAndMayBeStoppedTwice) {
    TestRunner runner(link.mailbox, services);
    runner.Start();
    runner.Stop();
    runner.Stop();
    EXPECT_EQ(runner.recordsTaken(), 0u);
}

}  // namespace
}  // namespace oriel
