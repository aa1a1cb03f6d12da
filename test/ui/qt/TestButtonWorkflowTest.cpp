// An installation test on the real widgets and boxes: the button clicked, its introduction box
// answered, live records handed to the test thread, and the result drawn in the output area.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <string>
#include <thread>

#include "fakes/FakePlatform.h"
#include "fakes/FakeSerialDevice.h"
#include "installation/InstallationFileFormat.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtClock.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtTestSupport.h"
#include "program/DataFiles.h"
#include "ui/InstallationSession.h"
#include "ui/MainDialog.h"
#include "view/TextAreas.h"

namespace oriel {
namespace {

/// The visible message box with this caption, if there is one.
QMessageBox* visibleBox(const char* caption) {
    // Scans every top-level widget, since a QMessageBox shown by the code under test is a window
    // of its own. It returns the first box that is visible and carries this title, so a hidden box
    // left from an earlier step is passed over.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->isVisible() && box->windowTitle() == caption) return box;
    }
    // Null means the box is not on screen yet; the timer in the test keeps polling until it is.
    return nullptr;
}

/// A live line with every key, sensor `close` (from 1) reading 5 and the others nothing.
std::string liveLine(int number, int close) {
    // Builds comma-separated Key:value pairs, with number in both Timestamp and System so each
    // record differs. For liveLine(3, 3), S3 reads 5 and S1, S2 and S4 to S16 read 254, which
    // marks sensor 3 as the one the hand is over.
    std::string line = "Timestamp:" + std::to_string(number) + ",System:" + std::to_string(number) +
                       ",USR:0,Left:0,Right:0,Reverse:0,Speed:0.000,Turn Rate:0.000";
    // All sixteen sensor keys are written even though the installation has six sensors, so each
    // line carries every key of a full record.
    for (int s = 1; s <= 16; ++s) line += ",S" + std::to_string(s) + ":" + (s == close ? "5" : "254");
    return line + ",Pulse This Iteration:0,Raw Gyro:0,IMU gX:0,IMU gY:0,IMU gZ:0,IMU xlX:0,IMU xlY:0,"
                  "IMU xlZ:16384,Status:0,BigT:0.000,LittleT:0.000,Gyro Drift:0";
}

// The fixture gives the session a temporary home with its data folders and a platform mixing fakes
// with the Qt dialogs and clock. It also gives it a fake serial device and a record whose vehicle
// and sensor data are already accepted, so the walkthrough button is enabled without a real ECU.
class TestButtonWorkflowTest : public ::testing::Test {
protected:
    TestButtonWorkflowTest() {
        EXPECT_TRUE(home.isValid());
        EXPECT_TRUE(files.createFolder(documents));
        // The data folders must exist before the record points its file into
        // PATH_INSTALLATION_FILES, or the save at the end of the test has nowhere to write.
        CreateDataFolders(paths, files);
        // The window is handed over before anything can show a box, and the destructor clears it
        // again while qtWindow still exists.
        dialogs.setMainWindow(&qtWindow);
        // Tracing is on because the test reads the status text back from fake.debug's lines
        // through traced().
        fake.debug.tracingOn = true;
        // Fixes the window size before the layout is applied, so statusMessageArea's rectangle
        // matches the pixels of the later snapshot.
        qtWindow.fillScreen(1920, 1080);
        main.ApplyModeLayout();
        // The six sensors lie 1.4 apart from 0.4: 0.4, 1.8, 3.2, 4.6, 6.0 and 7.4, all within the
        // vehicle length of 9.
        main.record().update([&](InstallationRecord& r) {
            r.installationFilePath = paths.GetDataPath(PATH_INSTALLATION_FILES) + "Depot 7.nif";
            r.vehicleLength = 9;
            r.axleCount = 2;
            r.axleDistance = {1.5, 7};
            r.sensorCount = 6;
            for (std::size_t k = 0; k < 6; ++k) {
                r.sensorDistance[k] = 0.4 + 1.4 * static_cast<double>(k);
                r.sensorHeight[k] = 1.0;
            }
            r.vehicleDataStatus = TEST_SUCCESS;
            r.sensorDataStatus = TEST_SUCCESS;
        });
        // Connected and idle are set directly rather than through Connect, so no handshake is
        // needed; StartListening then starts the listening side whose mailbox the test feeds.
        main.state().connected = true;
        main.state().mode = MODE_IDLE;
        main.StartListening();
        qtWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&qtWindow));
        // The refresh runs after the window is shown, so the buttons' enabled states follow the
        // prepared record.
        main.view().RefreshControls();
    }
    ~TestButtonWorkflowTest() override {
        (void)main.StopListening(kStopWaitForeverMs);
        dialogs.setMainWindow(nullptr);
    }

    QWidget& control(int id) {
        QWidget* found = controlWidget(qtWindow, id);
        EXPECT_NE(found, nullptr) << id;
        // On a missing id the failure is recorded and the window itself is returned, so callers
        // can still dereference the result.
        return found != nullptr ? *found : qtWindow;
    }
    // Only a whole trace line that is equal to the argument counts; a part of a line does not.
    bool traced(const std::string& line) const {
        const auto lines = fake.debug.lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    /// Pixels of the output area in the text blue.
    int bluePixelsInOutputArea() {
        // Counts the pixels in the output rectangle that are strongly blue: (30, 30, 230) counts,
        // (120, 120, 255) does not, since its red and green are not below 80.
        const QImage surface = qtWindow.surface().snapshot();
        const RectF area = statusMessageArea(main.view().metrics());
        int count = 0;
        // The bounds are cut to int, and the column at x + width and the row at y + height are
        // left out.
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const QColor pixel = surface.pixelColor(x, y);
                count += pixel.blue() > 200 && pixel.red() < 80 && pixel.green() < 80;
            }
        }
        return count;
    }

    std::int32_t savedWalkthroughStatus() {
        const auto saved = parseInstallationContent(
            files.readFile(main.record().snapshot().installationFilePath, kInstallationFileMaxBytes).value_or(""));
        // A missing file reads as empty, and content that does not parse gives -1, so the polling
        // at the end of the test keeps waiting.
        return saved ? saved->storedTestStatus[TEST_INDEX_WALKTHROUGH] : -1;
    }

    QTemporaryDir home;
    std::string documents = home.path().toStdString() + "/Documents";
    PosixFileSystem files;
    DataPaths paths{documents, home.path().toStdString() + "/program"};
    fakes::FakePlatform fake;
    QtDialogs dialogs;
    QtClock clock;
    Platform platform{dialogs, fake.sound, fake.shell, clock, fake.instanceLock, fake.screen, fake.debug, files,
                      fake.folders};
    fakes::FakeSerialDevice serial;
    MainDialogWindow qtWindow;
    QtDialogWindow window{qtWindow};
    InstallationSession main{{platform, paths, serial, qtWindow.controls(), qtWindow.canvas(), window}};
    MainDialog dialog{main};
};

TEST_F(TestButtonWorkflowTest, TheWalkthroughFromItsButtonThroughItsIntroductionToItsResult) {
    ASSERT_TRUE(control(control::SensorWalkthrough).isEnabled());
    // The timer runs across the click, so the introduction box is found by its caption and
    // answered with Ok from the event loop while the click is being handled. The flag shows that
    // the box really came.
    bool introductionAnswered = false;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (QMessageBox* box = visibleBox("Sensor Walkthrough Test")) {
            EXPECT_NE(box->text().indexOf("Walk from the front to the back of the vehicle"), -1);
            box->button(QMessageBox::Ok)->click();
            introductionAnswered = true;
        }
    });
    answerer.start(20);
    clickThroughWindow(control(control::SensorWalkthrough));
    answerer.stop();
    ASSERT_TRUE(introductionAnswered);
    EXPECT_EQ(main.state().mode, MODE_SENSOR_WALKTHROUGH);
    EXPECT_TRUE(traced("[trace] status: Waiting for UDS Data..."));
    // The caption changes only when queued work reaches the window, so it is polled rather than
    // read once.
    ASSERT_TRUE(processEventsUntil([&] {
        return static_cast<QPushButton&>(control(control::SensorWalkthrough)).text() == "Stop Test";
    }));

    // The fitter's hand over each sensor in turn, one record each, as the listening thread hands them over.
    std::thread ecu([&] {
        // A plain thread stands in for the listening thread, and line k has sensor k close, so the
        // expected order is 01 to 06.
        for (int sensor = 1; sensor <= 6; ++sensor) main.link().mailbox.HandOver(liveLine(sensor, sensor));
    });
    // Each \\n in the literal is a backslash followed by n, as the trace writes it, not a line
    // break.
    const char* result = "[trace] status: Sensor walkthrough test:\\n\\nSensor walkthrough order = 01 02 03 04 05 06 "
                         "\\n\\nSensor walkthrough test passed.";
    const bool ended = processEventsUntil([&] { return traced(result); }, 10000);
    // The thread is joined before the ASSERT, because a failed ASSERT returns, and an unjoined
    // std::thread being destroyed calls std::terminate.
    ecu.join();
    ASSERT_TRUE(ended);
    ASSERT_TRUE(processEventsUntil([&] {
        // The idle caption has a line break between its two words.
        return static_cast<QPushButton&>(control(control::SensorWalkthrough)).text() == "Sensor\nWalkthrough";
    }));
    EXPECT_EQ(main.state().mode, MODE_IDLE);
    EXPECT_EQ(main.record().snapshot().testStatus[TEST_INDEX_WALKTHROUGH], TEST_SUCCESS);
    // The test thread's refresh reaches the window as queued calls, the caption first.
    EXPECT_TRUE(processEventsUntil([&] { return control(control::TriggersTest).isEnabled(); }))
        << "the next test of the chain";
    EXPECT_GT(bluePixelsInOutputArea(), 100) << "the result is drawn in blue in the output area";
    // The step saves the installation file after its refresh.
    EXPECT_TRUE(processEventsUntil([&] { return savedWalkthroughStatus() == TEST_SUCCESS; }));
}

}  // namespace
}  // namespace oriel
