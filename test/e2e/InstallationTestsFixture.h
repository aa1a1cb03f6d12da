// The installation tests through the real link against ecu-sim: a connected installation with
// six sensors and confirmed data, the test buttons' commands, and the saved statuses.
#pragma once

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string>
#include <thread>

#include "SimulatedEcuFixture.h"
#include "installation/InstallationFileFormat.h"
#include "session/Mode.h"
#include "ui/TestCommands.h"

namespace oriel {

class InstallationTestsFixture : public SimulatedEcuFixture {
protected:
    InstallationTestsFixture() {
        record.update([](InstallationRecord& r) {
            r.sensorCount = 6;
            r.vehicleDataStatus = TEST_SUCCESS;
            r.sensorDataStatus = TEST_SUCCESS;
        });
    }

    /// Connected to ecu-sim streaming `rate` records a second, the idle scenario running.
    void connect(const std::string& rate = "50") {
        recordsPerSecond_ = std::stoi(rate);
        startSimulator({"--rate", rate});
        connection.ConnectSequence();
        ASSERT_TRUE(session.connected.load());
    }

    /// The test button pressed and its prompts answered (OK to the introduction, unless told
    /// otherwise), then the scenario started with the test's first record.
    void startTest(void (TestCommands::*button)(), const std::string& scenario,
                   std::initializer_list<MessageResult> answers = {MessageResult::Ok}) {
        // Nothing of an earlier scenario's end reaches the test.
        EXPECT_EQ(control("scenario idle").rfind("ok: ", 0), 0u);
        takeWaitingRecords();
        fake.dialogs.answerNextBoxes(answers);
        (commands.*button)();
        ASSERT_NE(session.mode.load(), MODE_IDLE);
        EXPECT_EQ(control("scenario " + scenario).rfind("ok: ", 0), 0u);
    }

    /// The test has ended: `mode` is back to idle, no test is in progress any more and the
    /// end's save is done (a step sets `mode` before its status and its save, so for a moment
    /// the file may still hold the test as in progress).
    bool testEnds(std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        return waitFor(
            [&] {
                const auto statuses = record.snapshot().testStatus;
                const bool inProgress =
                    std::find(statuses.begin(), statuses.end(), TEST_IN_PROGRESS) != statuses.end();
                return session.mode.load() == MODE_IDLE && !inProgress && savedAsRecorded();
            },
            limit);
    }

    /// The installation file holds the statuses that the record holds.
    bool savedAsRecorded() {
        const auto content = fake.files.file(record.snapshot().installationFilePath);
        const auto data = content ? parseInstallationContent(*content) : std::nullopt;
        return data && data->storedTestStatus == record.snapshot().testStatus;
    }

    std::int32_t savedStatus(int testIndex) {
        const auto content = fake.files.file(record.snapshot().installationFilePath);
        if (!content) return -1;
        const auto data = parseInstallationContent(*content);
        return data ? data->storedTestStatus[testIndex] : -1;
    }

    /// Records that the ECU sent while an earlier test's step paused still wait on the line;
    /// they are taken at once while no test runs. Waits until records come at the live pace
    /// again, so that the next test starts on its own scenario's records.
    void takeWaitingRecords() {
        for (int look = 0; look < 50; ++look) {
            const std::uint64_t before = testRunner.recordsTaken();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (testRunner.recordsTaken() - before <= static_cast<std::uint64_t>(recordsPerSecond_ / 5 + 2)) return;
        }
    }

    int recordsPerSecond_ = 50;
    TestCommands commands{TestCommandContext{session, record, installationFiles, view, testScreen, fake.dialogs,
                                             testRunner, [] {}}};
};

}  // namespace oriel
