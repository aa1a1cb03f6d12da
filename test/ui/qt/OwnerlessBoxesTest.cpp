// Boxes without an owner on the real widgets: the main window stays usable while one is open.
// While a command's box is open its commands are refused with "Please close other window" and
// its fields still take typing; while a worker's box waits, its commands run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <thread>

#include "fakes/FakePlatform.h"
#include "fakes/FakeSerialDevice.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtTestSupport.h"
#include "ui/InstallationSession.h"
#include "ui/MainDialog.h"

namespace oriel {
namespace {

// The trace the fake debug output records when a command is refused while a command's box is open.
constexpr const char* kRefusal = "[trace] status: Please close other window";

/// The visible message box with this caption, if there is one.
QMessageBox* visibleBox(const char* caption) {
    // Boxes are matched by visibility as well as caption, since a closed box can remain among the
    // top-level widgets.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->isVisible() && box->windowTitle() == caption) return box;
    }
    return nullptr;
}

/// The real boxes of the program beside the real main window and workflow; every other
/// service is a fake (the clock's waits return at once, traces are recorded).
class OwnerlessBoxesTest : public ::testing::Test {
protected:
    // The dialogs are given the main window so their boxes can be kept above it. The window is
    // laid out, set idle and shown, and the fixture waits until it is exposed so that clicks reach
    // it.
    OwnerlessBoxesTest() {
        dialogs.setMainWindow(&qtWindow);
        qtWindow.fillScreen(1920, 1080);
        main.ApplyModeLayout();
        main.state().mode = MODE_IDLE;
        qtWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&qtWindow));
    }
    // Runs before any member is destroyed. qtWindow is declared after dialogs and so is destroyed
    // first; this detaches it while it still exists.
    ~OwnerlessBoxesTest() override { dialogs.setMainWindow(nullptr); }

    QWidget& control(int id) {
        QWidget* found = controlWidget(qtWindow, id);
        EXPECT_NE(found, nullptr) << id;
        // Falls back to the window itself, so a missing control fails the expectation without
        // dereferencing a null pointer.
        return found != nullptr ? *found : qtWindow;
    }
    bool refused() const {
        const auto lines = fake.debug.lines();
        return std::find(lines.begin(), lines.end(), kRefusal) != lines.end();
    }

    fakes::FakePlatform fake;
    QtDialogs dialogs;
    Platform platform{dialogs,       fake.sound, fake.shell, fake.clock, fake.instanceLock,
                      fake.screen,   fake.debug, fake.files, fake.folders};
    DataPaths paths{"/home/fitter/Documents", "/opt/oriel"};
    fakes::FakeSerialDevice serial;
    MainDialogWindow qtWindow;
    QtDialogWindow window{qtWindow};
    InstallationSession main{{platform, paths, serial, qtWindow.controls(), qtWindow.canvas(), window}};
    MainDialog dialog{main};
};

TEST_F(OwnerlessBoxesTest, ACommandsBoxRefusesCommandsAndLetsFieldsBeTypedInto) {
    clickThroughWindow(control(control::VehicleDetails));
    ASSERT_EQ(main.state().mode, MODE_VEHICLE_PAGE);

    bool boxSeen = false;
    // The timer fires from the event loop that runs while trigger waits for the box, so the lambda
    // sees the box open, and trigger returns once it clicks No.
    QTimer::singleShot(0, [&] {
        QMessageBox* box = visibleBox("Installation Incomplete");
        if (box == nullptr) {
            ADD_FAILURE() << "the Exit question is not on screen";
            return;
        }
        boxSeen = true;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box blocks no window";
        EXPECT_EQ(box->windowHandle()->transientParent(), qtWindow.windowHandle()) << "kept above the main window";
        EXPECT_TRUE(main.state().modalOpen);

        // A command is refused with the trace and leaves the mode as it was.
        clickThroughWindow(control(control::SensorDetails));
        EXPECT_TRUE(refused()) << "Sensor Details answered with the refusal";
        EXPECT_EQ(main.state().mode, MODE_VEHICLE_PAGE) << "and not carried out";

        // Typing reaches fields and is stored while the box is open.
        clickThroughWindow(control(control::LengthEdit));
        typeThroughWindow(qtWindow, "9.50");
        EXPECT_DOUBLE_EQ(main.record().snapshot().vehicleLength, 9.5) << "the typing reached the vehicle form";

        clickThroughWindow(*box->button(QMessageBox::No));
    });
    menuAction(qtWindow, menu_item::Exit)->trigger();

    EXPECT_TRUE(boxSeen);
    EXPECT_FALSE(dialog.closed()) << "No keeps the window";
    EXPECT_FALSE(main.state().modalOpen);
    // With the box gone, the same click carries the command out.
    clickThroughWindow(control(control::SensorDetails));
    EXPECT_EQ(main.state().mode, MODE_SENSOR_PAGE) << "commands run again once the box is closed";
}

TEST_F(OwnerlessBoxesTest, WhileAWorkersBoxWaitsTheMainWindowCarriesOutCommands) {
    MessageResult answer = MessageResult::Cancel;
    // The box is shown from another thread. The main thread processes events until the box appears
    // and joins the worker only after answering it.
    std::thread worker([&] {
        answer = dialogs.showMessageBox({"ECU Connection Lost", "Connection to the ECU has been lost.",
                                         MessageButtons::Ok, MessageIcon::Warning, 0});
    });
    ASSERT_TRUE(processEventsUntil([] { return visibleBox("ECU Connection Lost") != nullptr; }));
    QMessageBox* box = visibleBox("ECU Connection Lost");
    // The worker's box is not modal, so no command opened it and commands run as usual.
    EXPECT_EQ(box->windowModality(), Qt::NonModal);

    clickThroughWindow(control(control::VehicleDetails));
    EXPECT_EQ(main.state().mode, MODE_VEHICLE_PAGE) << "not refused: no command opened the box";
    EXPECT_FALSE(refused());

    clickThroughWindow(*box->button(QMessageBox::Ok));
    worker.join();
    EXPECT_EQ(answer, MessageResult::Ok);
}

TEST_F(OwnerlessBoxesTest, AFileDialogIsModalToTheMainWindowOnly) {
    bool dialogSeen = false;
    // The timer finds the visible file dialog while chooseFile waits on it, checks that it is
    // modal only to the main window, and rejects it, so chooseFile returns no file.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* fileDialog = qobject_cast<QFileDialog*>(widget);
            if (fileDialog == nullptr || !fileDialog->isVisible()) continue;
            dialogSeen = true;
            EXPECT_EQ(fileDialog->windowModality(), Qt::WindowModal);
            EXPECT_EQ(fileDialog->parentWidget(), &qtWindow);
            fileDialog->reject();
        }
    });
    EXPECT_EQ(dialogs.chooseFile({false, "Navrel Vehicle files (*.nvc)", "*.nvc", "/tmp"}), std::nullopt);
    EXPECT_TRUE(dialogSeen);
}

}  // namespace
}  // namespace oriel
