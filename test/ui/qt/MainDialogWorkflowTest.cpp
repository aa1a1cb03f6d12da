// The main dialog's workflow on the real widgets: a new installation typed in with key events,
// both pages saved under file names and accepted, the installation file on disk naming both.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "fakes/FakeDialogs.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeSerialDevice.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/StderrDebugOutput.h"
#include "platform/qt/MainDialogWindow.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtTestSupport.h"
#include "DepotTruck.h"
#include "QtWorkflowDriver.h"
#include "program/DataFiles.h"
#include "resources/ControlIds.h"
#include "resources/ControlRows.h"
#include "ui/InstallationSession.h"
#include "ui/MainDialog.h"

namespace oriel {
namespace {

/// The program's window and workflow on the real widgets, files in a temporary Documents
/// folder; the file dialogs and boxes are answered from a script (native dialogs cannot be
/// typed into reliably).
class MainDialogWorkflowTest : public ::testing::Test {
protected:
    MainDialogWorkflowTest() {
        EXPECT_TRUE(home.isValid());
        EXPECT_TRUE(files.createFolder(documents));
        CreateDataFolders(paths, files);
    }

    QWidget& widget(int id) { return driver.widget(id); }
    QAction& menuItem(int id) { return driver.menuItem(id); }
    int focused() { return driver.focused(); }
    void typeAndEnter(int id, const char* text) { driver.typeAndEnter(id, text); }
    void chooseAndEnter(int id, int steps) { driver.chooseAndEnter(id, steps); }
    std::string readFile(const std::string& path) { return files.readFile(path, 4096).value_or(""); }

    QTemporaryDir home;
    std::string documents = home.path().toStdString() + "/Documents";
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
    fakes::FakeSerialDevice serial;

    MainDialogWindow qtWindow;
    QtDialogWindow window{qtWindow};
    InstallationSession main{{platform, paths, serial, qtWindow.controls(), qtWindow.canvas(), window}};
    QtWorkflowDriver driver{qtWindow};
};

TEST_F(MainDialogWorkflowTest, ANewInstallationTypedInSavedAndAccepted) {
    main.StartListening();
    main.workflow().newInstallation = true;
    dialogs.answerNextFileDialogs({folder + "Depot 7", folder + "Depot truck", folder + "Six sensors"});
    MainDialog dialog(main);
    ASSERT_TRUE(dialog.Initialise());
    qtWindow.show();
    qtWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&qtWindow));
    EXPECT_EQ(qtWindow.windowTitle(), QString::fromLatin1("Oriel\xaeVantage"));

    // The vehicle: 9 m, right side, two axles at 1.5 m (steering) and 7 m (fixed).
    typeDepotTruck(driver);
    InstallationRecord r = main.record().snapshot();
    ASSERT_EQ(r.axleCount, 2);
    EXPECT_EQ(r.axleType[1], AXLE_FIXED);
    EXPECT_EQ(r.fittingSide, FITTING_RIGHT);
    EXPECT_EQ(r.vehicleDataStatus, TEST_IN_PROGRESS) << "complete, but not yet saved";

    menuItem(menu_item::SaveAs).trigger();
    EXPECT_TRUE(main.vehicleForm().locked());
    EXPECT_FALSE(widget(control::LengthEdit).isEnabled());
    EXPECT_EQ(main.record().snapshot().vehicleDataStatus, TEST_SUCCESS);

    // Six sensors, 1.4 m apart from 0.4 m, all 1 m high, clear of the wheels.
    typeSixSensors(driver);
    r = main.record().snapshot();
    ASSERT_EQ(r.sensorCount, 6);
    EXPECT_DOUBLE_EQ(r.sensorDistance[5], 7.4);

    menuItem(menu_item::SaveAs).trigger();
    EXPECT_TRUE(main.sensorForm().locked());
    EXPECT_FALSE(widget(kSensorRows[0].distanceEdit).isEnabled());
    EXPECT_TRUE(menuItem(menu_item::EditData).isEnabled());

    r = main.record().snapshot();
    EXPECT_EQ(r.vehicleDataStatus, TEST_SUCCESS);
    EXPECT_EQ(r.sensorDataStatus, TEST_SUCCESS);
    EXPECT_NE(readFile(folder + "Depot truck.nvc").find("# Vehicle length: 9.00"), std::string::npos);
    EXPECT_NE(readFile(folder + "Six sensors.nsc").find("# No of sensors   : 6"), std::string::npos);
    const std::string installation = readFile(folder + "Depot 7.nif");
    EXPECT_NE(installation.find("QDepot truck#Six sensors#"), std::string::npos) << installation;
    ASSERT_GT(installation.size(), 27u);
    EXPECT_EQ(installation.substr(25, 2), "44") << "both pages accepted in the file";

    // The caption's close button asks the workflow: "No" keeps the window.
    dialogs.answerNextBoxes({MessageResult::No});
    qtWindow.close();
    EXPECT_EQ(dialogs.boxCaptions().back(), "Installation Incomplete");
    EXPECT_TRUE(qtWindow.isVisible());
    EXPECT_FALSE(dialog.closed());

    // Exit, confirmed: the listening thread is stopped and the window ends.
    dialogs.answerNextBoxes({MessageResult::Yes});
    menuItem(menu_item::Exit).trigger();
    EXPECT_TRUE(dialog.closed());
    EXPECT_FALSE(qtWindow.isVisible());
}

}  // namespace
}  // namespace oriel
