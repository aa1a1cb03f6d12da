// A whole installation as a fitter does it, on the real main window and the real serial link to
// the simulated ECU on a pseudo-terminal: a new installation typed in and accepted, the ECU bound
// by Connect, the installation tests run against their scenarios, the configuration exported and
// the reports fetched; then the program started again on the saved installation file, the same
// ECU confirming the stored statuses and another ECU refused. Only the message boxes and file
// dialogs are answered from a script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <initializer_list>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DepotTruck.h"
#include "QtWorkflowDriver.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakePlatform.h"
#include "installation/InstallationFileFormat.h"
#include "installation/TestStatus.h"
#include "platform/posix/ChildProcess.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/StderrDebugOutput.h"
#include "platform/posix/TermiosSerialDevice.h"
#include "platform/qt/MainDialogWindow.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtTestSupport.h"
#include "program/DataFiles.h"
#include "resources/ControlIds.h"
#include "session/Mode.h"
#include "ui/InstallationSession.h"
#include "ui/MainDialog.h"

namespace oriel {
namespace {

constexpr int kSimulatorPort = 7;

/// One start of the program: its window, its session and its main dialog.
struct ProgramRun {
    ProgramRun(Platform& platform, const DataPaths& paths, const std::string& portsFolder)
        : serial(SerialPortFolders{portsFolder}),
          main({platform, paths, serial, qtWindow.controls(), qtWindow.canvas(), window}) {}

    TermiosSerialDevice serial;
    MainDialogWindow qtWindow;
    QtDialogWindow window{qtWindow};
    InstallationSession main;
    QtWorkflowDriver driver{qtWindow};
    std::unique_ptr<MainDialog> dialog;
};

class WholeInstallationTest : public ::testing::Test {
protected:
    WholeInstallationTest() {
        EXPECT_TRUE(home.isValid());
        EXPECT_TRUE(files.createFolder(documents));
        CreateDataFolders(paths, files);
        std::filesystem::create_directories(portsFolder);
        // The COM port chosen earlier in the tool: the simulated ECU's.
        std::ofstream(paths.GetDataPath(PATH_COM_PORT_CONFIG), std::ios::binary)
            << "# COM Port: " << kSimulatorPort << "\r\n";
    }

    ~WholeInstallationTest() override {
        if (run) stopProgram();
        if (simulator) simulator->Stop();
    }

    void startSimulator(std::vector<std::string> options) {
        if (simulator) simulator->Stop();
        std::vector<std::string> arguments{ECU_SIM_PATH, "--ports-folder", portsFolder, "--port",
                                           std::to_string(kSimulatorPort)};
        arguments.insert(arguments.end(), options.begin(), options.end());
        simulator = ChildProcess::Start(arguments);
        ASSERT_TRUE(simulator);
        const auto ready = simulator->ReadLine(5000);
        ASSERT_TRUE(ready.has_value());
    }

    std::string control(const std::string& command) {
        EXPECT_TRUE(simulator->WriteLine(command));
        return simulator->ReadLine(2000).value_or("(no answer)");
    }

    /// Starts the program as the welcome dialog leaves it: a new installation, or the one chosen.
    void startProgram(bool newInstallation) {
        run = std::make_unique<ProgramRun>(platform, paths, portsFolder);
        run->main.StartListening();
        run->main.workflow().newInstallation = newInstallation;
        run->dialog = std::make_unique<MainDialog>(run->main);
        ASSERT_TRUE(run->dialog->Initialise());
        run->qtWindow.show();
        run->qtWindow.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&run->qtWindow));
    }

    void stopProgram() {
        dialogs.answerNextBoxes({MessageResult::Yes});
        run->driver.menuItem(menu_item::Exit).trigger();
        EXPECT_TRUE(run->dialog->closed());
        run.reset();
    }

    InstallationRecord record() { return run->main.record().snapshot(); }
    std::int32_t mode() { return run->main.state().mode.load(); }
    std::string testStatusText() {
        std::string text;
        for (const std::int32_t status : record().testStatus) text += std::to_string(status) + " ";
        return text;
    }

    /// Lets the window run for `ms`, painting and taking what the threads ask of it.
    static void runWindowFor(int ms) { (void)processEventsUntil([] { return false; }, ms); }

    /// Presses a test button and answers its questions, then starts the scenario with the test's
    /// first record and waits for the test to end; the test's status then.
    std::int32_t runTest(int button, int testIndex, const std::string& scenario,
                         std::initializer_list<MessageResult> answers) {
        // What the line still holds of an earlier scenario reaches no test.
        EXPECT_EQ(control("scenario idle").rfind("ok: ", 0), 0u);
        runWindowFor(1000);
        EXPECT_TRUE(run->driver.widget(button).isEnabled())
            << scenario << " statuses " << testStatusText() << " mode " << mode() << " connected "
            << run->main.state().connected.load();
        dialogs.answerNextBoxes(answers);
        run->driver.click(button);
        EXPECT_NE(mode(), MODE_IDLE) << scenario << " did not start";
        EXPECT_EQ(control("scenario " + scenario).rfind("ok: ", 0), 0u);
        EXPECT_TRUE(processEventsUntil([&] { return mode() == MODE_IDLE; }, 60000)) << scenario << " did not end";
        // The test thread's last updates of the window arrive queued; a fitter reads the result first.
        runWindowFor(1000);
        return record().testStatus[testIndex];
    }

    std::string document(int index) { return files.readFile(paths.GetDataPath(index), 1 << 20).value_or(""); }

    QTemporaryDir home;
    std::string documents = home.path().toStdString() + "/Documents";
    std::string portsFolder = documents + "/Oriel Vantage/Ports";
    PosixFileSystem files;
    DataPaths paths{documents, home.path().toStdString() + "/program"};
    std::string folder = paths.GetDataPath(PATH_INSTALLATION_FILES);

    fakes::FakeDialogs dialogs;
    fakes::FakeSound sound;
    fakes::FakeShell shell;
    QtClock clock;
    fakes::FakeInstanceLock instanceLock;
    fakes::FakeScreen screen;
    StderrDebugOutput debug{false};
    fakes::FakeFolders folders;
    Platform platform{dialogs, sound, shell, clock, instanceLock, screen, debug, files, folders};
    std::unique_ptr<ChildProcess> simulator;
    std::unique_ptr<ProgramRun> run;
};

TEST_F(WholeInstallationTest, FromANewInstallationToTheReportsAndBackOnTheSavedFile) {
    startSimulator({"--serial", "4711"});
    // The new installation's file, then the vehicle and the sensors typed in and accepted under
    // file names.
    dialogs.answerNextFileDialogs({folder + "Depot 7", folder + "Depot truck", folder + "Six sensors"});
    startProgram(true);
    QtWorkflowDriver& driver = run->driver;
    typeDepotTruck(driver);
    driver.menuItem(menu_item::SaveAs).trigger();
    typeSixSensors(driver);
    driver.menuItem(menu_item::SaveAs).trigger();
    ASSERT_EQ(record().vehicleDataStatus, TEST_SUCCESS);
    ASSERT_EQ(record().sensorDataStatus, TEST_SUCCESS);

    // Connect binds the new installation to the ECU.
    driver.click(control::Connect);
    ASSERT_TRUE(processEventsUntil([&] { return run->main.state().connected.load(); }, 10000));
    EXPECT_EQ(dialogs.boxCaptions().back(), "Connected: New ECU");
    EXPECT_EQ(record().ecuSerialNumber, 4711u);

    // The installation tests, each against its scenario, in the order the buttons allow.
    const std::initializer_list<MessageResult> introduction{MessageResult::Ok};
    const std::initializer_list<MessageResult> runAndIntroduction{MessageResult::Yes, MessageResult::Ok};
    EXPECT_EQ(runTest(control::SensorWalkthrough, TEST_INDEX_WALKTHROUGH, "walkthrough", introduction), TEST_SUCCESS);
    EXPECT_EQ(runTest(control::TriggersTest, TEST_INDEX_TRIGGERS, "triggers", introduction), TEST_SUCCESS);
    EXPECT_EQ(runTest(control::CalibrateSystem, TEST_INDEX_CALIBRATION, "calibration-upright", introduction),
              TEST_SUCCESS);
    EXPECT_EQ(runTest(control::SensorClearance, TEST_INDEX_CLEARANCE, "clearance", runAndIntroduction), TEST_SUCCESS);
    EXPECT_EQ(runTest(control::Elm, TEST_INDEX_ELM, "elm", runAndIntroduction), TEST_SUCCESS);
    EXPECT_EQ(runTest(control::TurnTest, TEST_INDEX_SPEED_AND_TURN, "speed-turn", runAndIntroduction), TEST_SUCCESS);

    // The configuration and the installation log exported, then fetched back with the error log.
    ASSERT_TRUE(driver.widget(control::ExportToEcu).isEnabled());
    driver.click(control::ExportToEcu);
    EXPECT_EQ(dialogs.boxes().back().text, "ECU configuration and installation log exported successfully.");
    EXPECT_TRUE(record().configurationExported);
    for (const int item : {menu_item::GetConfig, menu_item::GetInstallationLog, menu_item::GetErrorLog}) {
        driver.menuItem(item).trigger();
    }
    EXPECT_NE(document(PATH_ECU_CONFIG_CSV).find("4711"), std::string::npos) << document(PATH_ECU_CONFIG_CSV);
    EXPECT_NE(document(PATH_INSTALLATION_LOG_TXT).find("Vehicle File name:\t\tDepot truck"), std::string::npos)
        << document(PATH_INSTALLATION_LOG_TXT);
    EXPECT_NE(document(PATH_INSTALLATION_LOG_CSV).find("Speed Test Status, TEST_SUCCESS"), std::string::npos)
        << document(PATH_INSTALLATION_LOG_CSV);
    EXPECT_NE(document(PATH_ERROR_LOG_CSV).find("# Number of rows:,25"), std::string::npos)
        << document(PATH_ERROR_LOG_CSV);

    const std::string installationPath = folder + "Depot 7.nif";
    const auto saved = parseInstallationContent(files.readFile(installationPath, 4096).value_or(""));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->ecuSerialNumber, 4711u);
    EXPECT_EQ(saved->storedTestStatus, (std::array<std::int32_t, kTestCount>{4, 4, 4, 4, 4, 4}));
    EXPECT_NE(files.readFile(folder + "Depot truck.nvc", 4096).value_or("").find("# Vehicle length: 9.00"),
              std::string::npos);
    EXPECT_NE(files.readFile(folder + "Six sensors.nsc", 4096).value_or("").find("# No of sensors   : 6"),
              std::string::npos);
    stopProgram();

    // Started again on the saved file: the same ECU confirms the stored statuses.
    dialogs.answerNextFileDialogs({installationPath});
    startProgram(false);
    EXPECT_EQ(record().vehicleDataStatus, TEST_SUCCESS);
    run->driver.click(control::Connect);
    ASSERT_TRUE(processEventsUntil([&] { return run->main.state().connected.load(); }, 10000));
    EXPECT_EQ(dialogs.boxCaptions().back(), "Connected: Same ECU");
    EXPECT_EQ(record().testStatus, (std::array<std::int32_t, kTestCount>{4, 4, 4, 4, 4, 4}));
    stopProgram();

    // Another ECU is refused.
    startSimulator({"--serial", "99"});
    dialogs.answerNextFileDialogs({installationPath});
    startProgram(false);
    run->driver.click(control::Connect);
    ASSERT_TRUE(processEventsUntil(
        [&] { return dialogs.boxCaptions().back() == "Connected: Serial Number Not Recognised"; }, 10000))
        << dialogs.boxCaptions().back();
    EXPECT_FALSE(run->main.state().connected.load());
}

}  // namespace
}  // namespace oriel
