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

    QWidget& widget(int id) {
        QWidget* found = controlWidget(qtWindow, id);
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    QAction& menuItem(int id) {
        QAction* found = menuAction(qtWindow, id);
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    /// The control that has the keyboard focus, as the window reports it.
    int focused() { return qtWindow.controls().focusedControl(); }

    /// Types into the field that has the focus, which must be `id`, and presses Enter.
    void typeAndEnter(int id, const char* text) {
        ASSERT_EQ(focused(), id) << "typing " << text;
        QWidget* field = QApplication::focusWidget();
        QTest::keyClicks(field, QString::fromLatin1(text));
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    }
    /// Moves down `steps` items of the list that has the focus, which must be `id`, and presses Enter.
    void chooseAndEnter(int id, int steps) {
        ASSERT_EQ(focused(), id) << "choosing in list " << id;
        QWidget* list = QApplication::focusWidget();
        for (int k = 0; k < steps; ++k) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
    }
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
    QTest::mouseClick(&widget(control::VehicleDetails), Qt::LeftButton);
    typeAndEnter(control::LengthEdit, "9");
    typeAndEnter(control::CabWidthEdit, "2.5");
    typeAndEnter(control::TyreDiameterEdit, "1");
    ASSERT_EQ(focused(), control::RightSideRadio);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    chooseAndEnter(control::AxleCountCombo, 1);
    typeAndEnter(kAxleRows[0].distanceEdit, "1.5");
    chooseAndEnter(kAxleRows[0].typeCombo, 0);
    typeAndEnter(kAxleRows[1].distanceEdit, "7");
    chooseAndEnter(kAxleRows[1].typeCombo, 2);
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
    QTest::mouseClick(&widget(control::SensorDetails), Qt::LeftButton);
    chooseAndEnter(control::SensorCountCombo, 2);
    const char* distances[] = {"0.4", "1.8", "3.2", "4.6", "6", "7.4"};
    for (std::size_t k = 0; k < 6; ++k) {
        typeAndEnter(kSensorRows[k].distanceEdit, distances[k]);
        typeAndEnter(kSensorRows[k].heightEdit, "1");
    }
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
