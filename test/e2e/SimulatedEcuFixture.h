// The link on a real pseudo-terminal with ecu-sim as a child process: the tool's side runs
// with its real serial device, threads and clock, and fake dialogs, files and status view.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fakes/FakePlatform.h"
#include "fakes/MemoryControls.h"
#include "fakes/RecordingDiagnosticScreen.h"
#include "fakes/RecordingStatusView.h"
#include "fakes/RecordingTestScreen.h"
#include "fitting_tests/DiagnosticModeStep.h"
#include "fitting_tests/ElmSteps.h"
#include "fitting_tests/TestRunner.h"
#include "installation/InstallationFiles.h"
#include "link/EcuConnection.h"
#include "link/EcuLink.h"
#include "platform/posix/ChildProcess.h"
#include "platform/posix/SystemClock.h"
#include "platform/posix/TermiosSerialDevice.h"

namespace oriel {

// ecu-sim runs as a child process on a pseudo-terminal in a per-test folder. The tool's side uses
// the real link, serial device, test runner and clock, with fake dialogs and files. Members are
// built in declaration order, so each is declared after the ones it is given.
class SimulatedEcuFixture : public ::testing::Test {
protected:
    // ecu-sim is started with this number and must answer "ready COM7 "; the link is set to the
    // same port.
    static constexpr int kPort = 7;
    static constexpr const char* kInstallationFolder = "/home/fitter/Documents/Oriel Vantage/Installation Files";

    // Creates the installation folder in the fake files and points the record at a.nif inside it.
    // Tests that bind or save then write there.
    SimulatedEcuFixture() {
        fake.files.putFolder(kInstallationFolder);
        record.update([](InstallationRecord& r) { r.installationFilePath = std::string(kInstallationFolder) + "/a.nif"; });
    }

    // Stops the link first, waiting with no limit, then the test runner, then ecu-sim if one
    // started. remove_all takes an error_code so a failed removal never throws out of the
    // destructor.
    ~SimulatedEcuFixture() override {
        (void)link.Stop(kStopWaitForeverMs);
        testRunner.Stop();
        if (simulator) simulator->Stop();
        std::error_code ignored;
        std::filesystem::remove_all(portsFolder_, ignored);
    }

    /// Starts ecu-sim with these options, the link's listening thread and the test thread.
    void startSimulator(std::vector<std::string> options = {}) {
        // ecu-sim's path, then the test's ports folder and port number; the caller's options come
        // last.
        std::vector<std::string> arguments{ECU_SIM_PATH, "--ports-folder", portsFolder_.string(), "--port",
                                           std::to_string(kPort)};
        arguments.insert(arguments.end(), options.begin(), options.end());
        simulator = ChildProcess::Start(arguments);
        ASSERT_TRUE(simulator);
        // Waits up to 5 s for ecu-sim's first line and checks that it begins with "ready COM7 "
        // (rfind at position 0 is a prefix test). A failed ASSERT returns at once, so the link and
        // the runner only start once the simulator is ready.
        const auto ready = simulator->ReadLine(5000);
        ASSERT_TRUE(ready.has_value());
        ASSERT_EQ(ready->rfind("ready COM7 ", 0), 0u) << *ready;
        link.state.comPort = kPort;
        link.Start();
        testRunner.Start();
    }

    /// Sends a control command to the simulator and returns its answer.
    std::string control(const std::string& command) {
        // Needs startSimulator to have run. It reads one reply line within 2 s; with none, the
        // test compares against "(no answer)".
        EXPECT_TRUE(simulator->WriteLine(command));
        return simulator->ReadLine(2000).value_or("(no answer)");
    }

    /// Waits up to `limit` for `condition`; whether it came true.
    static bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
        // Tests the condition before checking the deadline, so it runs at least once, even with a
        // zero limit. Between tries it sleeps 10 ms, so a 9000 ms limit allows roughly 900 tries.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    std::vector<std::string> boxCaptions() const { return fake.dialogs.boxCaptions(); }

    /// A Ports folder of the test's own, so that tests never meet a fitter's links.
    static std::filesystem::path makePortsFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The steady-clock count and the test's name make the folder distinct for each run and
        // each test. The current test is set while fixture members are built.
        auto folder = std::filesystem::temp_directory_path() /
                      ("oriel-e2e-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) +
                       "-" + test->name());
        std::filesystem::create_directories(folder);
        return folder;
    }

    // Declared first: the serial device and derived fixtures' members use the folder in their
    // initialisers.
    std::filesystem::path portsFolder_ = makePortsFolder();
    fakes::FakePlatform fake;
    fakes::RecordingStatusView view;
    SystemClock clock;
    // Looks for ports only in the test's own folder, the same folder that ecu-sim is given with
    // `--ports-folder`.
    TermiosSerialDevice device{SerialPortFolders{portsFolder_.string()}};
    SessionState session;
    EcuLink link{EcuLinkServices{device, session, fake.dialogs, view, clock, fake.debug}};
    SharedInstallationRecord record;
    InstallationFiles installationFiles{record, fake.dialogs, fake.files, clock, fake.debug};
    // Empty actions; FirmwareUploadEndToEndTest builds a connection of its own with an upload
    // action.
    EcuConnection connection{ConnectionServices{link, record, installationFiles, view, fake.dialogs, fake.sound,
                                                fake.files, clock, fake.debug, "/opt/oriel/Audio/",
                                                "/opt/oriel/Firmware/K417_FW"},
                             ConnectionActions{}};
    fakes::RecordingTestScreen testScreen;
    DataPaths paths{"/home/fitter/Documents", "/opt/oriel"};
    DiagnosticDataWriter diagnosticWriter{paths, fake.files, fake.debug};
    fakes::RecordingDiagnosticScreen diagnosticScreen;
    DiagnosticMode diagnostic{DiagnosticModeServices{session, clock, diagnosticWriter, diagnosticScreen}};
    fakes::MemoryControls controls;
    ElmProcedure elm{ElmContext{record, installationFiles, session, view, controls, link.commands, link.state,
                                link.block, fake.dialogs, clock, fake.debug}};
    TestStepServices testServices{record, session, installationFiles, testScreen, fake.sound, paths, clock,
                                  link.commands};
    // Takes records from the link's mailbox. The steps are MakeTestSteps wrapped first with
    // diagnostic mode, then with the Elm steps; `testServices` is declared above because it is
    // used here.
    TestRunner testRunner{link.mailbox, testServices,
                          WithElmSteps(withDiagnosticMode(MakeTestSteps(testServices), diagnostic), elm)};
    // Stays null until startSimulator, which is why the destructor checks it before stopping.
    std::unique_ptr<ChildProcess> simulator;
};

}  // namespace oriel
