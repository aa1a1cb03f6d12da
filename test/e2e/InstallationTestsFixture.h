// The installation tests through the real link against ecu-sim: a connected installation with
// six sensors and confirmed data, the test buttons' commands, and the saved statuses.
#pragma once

#include <chrono>
#include <initializer_list>
#include <string>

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
        startSimulator({"--rate", rate});
        connection.ConnectSequence();
        ASSERT_TRUE(session.connected.load());
    }

    /// The test button pressed and its prompts answered (OK to the introduction, unless told
    /// otherwise), then the scenario started with the test's first record.
    void startTest(void (TestCommands::*button)(), const std::string& scenario,
                   std::initializer_list<MessageResult> answers = {MessageResult::Ok}) {
        fake.dialogs.answerNextBoxes(answers);
        (commands.*button)();
        ASSERT_NE(session.mode.load(), MODE_IDLE);
        EXPECT_EQ(control("scenario " + scenario).rfind("ok: ", 0), 0u);
    }

    bool testEnds(std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        return waitFor([&] { return session.mode.load() == MODE_IDLE; }, limit);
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

}  // namespace oriel
