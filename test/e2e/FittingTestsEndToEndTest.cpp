// The installation tests through the real link against ecu-sim's scenarios: started, stopped
// and ended as from the test buttons, with the statuses in the saved installation file.
#include <gtest/gtest.h>

#include <mutex>

#include "SimulatedEcuFixture.h"
#include "fitting_tests/TriggersTest.h"
#include "installation/InstallationFileFormat.h"
#include "session/Mode.h"
#include "ui/TestCommands.h"

namespace oriel {
namespace {

using namespace std::chrono_literals;

class FittingTestsEndToEndTest : public SimulatedEcuFixture {
protected:
    FittingTestsEndToEndTest() {
        record.update([](InstallationRecord& r) {
            r.sensorCount = 6;
            r.vehicleDataStatus = TEST_SUCCESS;
            r.sensorDataStatus = TEST_SUCCESS;
        });
    }

    /// Connected to ecu-sim streaming `rate` records a second, the idle scenario running.
    void connect(const std::string& rate = "50") {
        startSimulator({"--rate", rate});
        connection.ConnectSequence();
        ASSERT_TRUE(session.connected.load());
    }

    /// The test button pressed and its introduction answered OK, then the scenario started
    /// with the test's first record.
    void startTest(void (TestCommands::*button)(), const std::string& scenario) {
        fake.dialogs.answerNextBoxes({MessageResult::Ok});
        (commands.*button)();
        ASSERT_NE(session.mode.load(), MODE_IDLE);
        EXPECT_EQ(control("scenario " + scenario).rfind("ok: ", 0), 0u);
    }

    bool testEnds() {
        return waitFor([&] { return session.mode.load() == MODE_IDLE; }, 20s);
    }

    std::int32_t savedStatus(int testIndex) {
        const auto content = fake.files.file(record.snapshot().installationFilePath);
        if (!content) return -1;
        const auto data = parseInstallationContent(*content);
        return data ? data->storedTestStatus[testIndex] : -1;
    }

    TestCommands commands{TestCommandContext{session, record, installationFiles, view, testScreen, fake.dialogs,
                                             testRunner, [] {}}};
};

TEST_F(FittingTestsEndToEndTest, TheWalkthroughPassesInOrderAndFailsOutOfOrder) {
    const struct {
        const char* scenario;
        std::int32_t status;
        const char* ending;
    } cases[] = {
        {"walkthrough", TEST_SUCCESS, "order = 01 02 03 04 05 06 \n\nSensor walkthrough test passed."},
        {"walkthrough-wrong-order", TEST_FAILED,
         "order = 01 02 04 03 05 06 \n\nSensors are in the wrong order. Please check the order and programmed sensor "
         "IDs are correct."},
    };
    connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        startTest(&TestCommands::SensorWalkthrough, c.scenario);
        EXPECT_EQ(savedStatus(TEST_INDEX_WALKTHROUGH), TEST_IN_PROGRESS);
        ASSERT_TRUE(testEnds());
        const std::string text = testScreen.lastText();
        EXPECT_EQ(text.substr(text.find("order = ")), c.ending);
        EXPECT_EQ(record.snapshot().testStatus[TEST_INDEX_WALKTHROUGH], c.status);
        EXPECT_EQ(savedStatus(TEST_INDEX_WALKTHROUGH), c.status);
    }
    EXPECT_EQ(boxCaptions().size(), 3u) << "the connection's box and the two introductions, nothing else";
}

TEST_F(FittingTestsEndToEndTest, TheTriggersPassLeftRightReverseAndFailOutOfOrder) {
    const struct {
        const char* scenario;
        std::int32_t status;
        const char* text;
    } cases[] = {
        {"triggers", TEST_SUCCESS, "Triggers Test Success\n\n"},
        {"triggers-wrong-order", TEST_NOT_DONE,
         "Trigger Test:\n\nExpected the left trigger but the right trigger was detected\n\nTest failed\n\n"},
    };
    connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        startTest(&TestCommands::TriggersTest, c.scenario);
        ASSERT_TRUE(testEnds());
        EXPECT_EQ(testScreen.lastText(), c.text);
        EXPECT_EQ(savedStatus(TEST_INDEX_TRIGGERS), c.status);
    }
}

TEST_F(FittingTestsEndToEndTest, AStopMidTestEndsItStoppedAndLaterRecordsChangeNothing) {
    connect();
    startTest(&TestCommands::TriggersTest, "triggers");
    // Stopped once the left indicator has been confirmed.
    ASSERT_TRUE(waitFor([&] { return testRunner.step<TriggersTest>()->stage() >= 1; }, 10s));
    commands.TriggersTest();
    EXPECT_EQ(session.mode.load(), MODE_IDLE);
    EXPECT_EQ(view.statusMessages().back(), "The trigger test was stopped");
    EXPECT_EQ(savedStatus(TEST_INDEX_TRIGGERS), TEST_SKIPPED);
    const std::size_t textsAtStop = testScreen.texts().size();
    const std::uint64_t recordsAtStop = testRunner.recordsTaken();
    ASSERT_TRUE(waitFor([&] { return testRunner.recordsTaken() > recordsAtStop + 20; }, 5s));
    EXPECT_EQ(testScreen.texts().size(), textsAtStop);
    EXPECT_EQ(record.snapshot().testStatus[TEST_INDEX_TRIGGERS], TEST_SKIPPED);
}

/// A test whose step pauses on its third record, as the clearance evaluation does for up to
/// 11.8 s; it notes the system time of every record it is given.
class PausingStep final : public TestStep {
public:
    explicit PausingStep(int pauseMs) : pauseMs_(pauseMs) {}
    void Reset() override {}
    void Step(const UdsDataRecord& record, RunningTest& test) override {
        {
            std::lock_guard lock(mutex_);
            systemTimes_.push_back(record.system);
        }
        if (systemTimes().size() == 3) test.Pause(pauseMs_);
    }
    std::vector<std::int32_t> systemTimes() const {
        std::lock_guard lock(mutex_);
        return systemTimes_;
    }

private:
    const int pauseMs_;
    mutable std::mutex mutex_;
    std::vector<std::int32_t> systemTimes_;
};

// Heartbeats and live lines that the ECU sends while a step pauses wait on the line: the ECU is
// not declared lost, and every line is handed over whole and in order afterwards.
TEST_F(FittingTestsEndToEndTest, AStepThatPausesLosesNeitherTheEcuNorALine) {
    connect("10");
    testRunner.Stop();  // a runner with the pausing test takes the records instead
    auto step = std::make_unique<PausingStep>(7000);
    PausingStep* pausing = step.get();
    std::vector<TestStepEntry> steps;
    steps.push_back({{MODE_SENSOR_WALKTHROUGH}, std::move(step)});
    TestRunner runner(link.mailbox,
                      TestStepServices{record, session, installationFiles, testScreen, fake.sound, paths, clock,
                                       link.commands},
                      std::move(steps));
    session.mode = MODE_SENSOR_WALKTHROUGH;
    runner.Start();
    ASSERT_TRUE(waitFor([&] { return pausing->systemTimes().size() >= 3 + 70 + 20; }, 25s));
    session.mode = MODE_IDLE;
    runner.Stop();

    EXPECT_TRUE(boxCaptions().size() == 1u) << "no \"ECU Connection Lost\"";
    EXPECT_TRUE(session.connected.load());
    const auto times = pausing->systemTimes();
    for (std::size_t i = 1; i < times.size(); ++i) {
        ASSERT_EQ(times[i], times[i - 1] + 1) << "record " << i << ": a line lost or split";
    }
}

}  // namespace
}  // namespace oriel
