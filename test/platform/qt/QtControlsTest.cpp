/*
 * Drives the Qt controls with simulated keys, clicks and menu triggers, and checks what the
 * program side sees. That covers the (control, notification) pairs sent to the command handler,
 * the tick and enabled state of menu items, and calls made from a worker thread. Widgets are found
 * by the object names the window gives them, "control<id>" and "menuItem<id>", so the numbers in
 * the findChild calls are control and menu identifiers.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <thread>

#include "QtTestSupport.h"

namespace oriel {
namespace {

using Command = std::pair<int, int>;

TEST(QtControlsTest, ControlsAndMenuItemsReportTheirCommands) {
    testApplication();
    WiredMainWindow w(1920, 1080);
    std::vector<Command> commands;
    // Records every command in the order it arrives, so the expected list below also checks the
    // order.
    w.window.controls().setCommandHandler([&commands](int id, int code) { commands.emplace_back(id, code); });
    w.session.mode = MODE_VEHICLE_PAGE;
    w.view.pages().ShowVehicleControls(true);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));

    // The expected list shows this object reporting as LengthEdit.
    auto* length = w.window.findChild<QLineEdit*>("control1002");
    ASSERT_NE(length, nullptr);
    length->setFocus();
    // Each key gives its own NOTIFY_UPDATE, so typing "12" makes the first two entries.
    QTest::keyClicks(length, "12");
    EXPECT_EQ(w.window.controls().focusedControl(), control::LengthEdit);
    // Return is reported as a click on EditDefaultButton while focus stays in the edit.
    QTest::keyClick(length, Qt::Key_Return);
    // Moving focus to CabWidthEdit makes LengthEdit report NOTIFY_KILL_FOCUS.
    w.window.controls().setFocus(control::CabWidthEdit);
    // The click takes focus from CabWidthEdit before the button reports its click, which gives the
    // kill-focus entry followed by the Connect entry.
    QTest::mouseClick(w.window.findChild<QPushButton*>("control1156"), Qt::LeftButton);
    w.window.findChild<QAction*>("menuItem32837")->trigger();
    // Escape must produce no command and must leave the window open.
    QTest::keyClick(&w.window, Qt::Key_Escape);
    // The condition is never true, so this just runs the event loop for 50 ms to deliver any
    // queued notifications.
    processEventsUntil([] { return false; }, 50);

    const std::vector<Command> expected = {
        {control::LengthEdit, NOTIFY_UPDATE},    {control::LengthEdit, NOTIFY_UPDATE},
        {control::EditDefaultButton, NOTIFY_CLICKED}, {control::LengthEdit, NOTIFY_KILL_FOCUS},
        {control::CabWidthEdit, NOTIFY_KILL_FOCUS}, {control::Connect, NOTIFY_CLICKED},
        {menu_item::Open, NOTIFY_CLICKED},
    };
    EXPECT_EQ(commands, expected);
    EXPECT_TRUE(w.window.isVisible()) << "Escape does not close the window";
    EXPECT_EQ(w.window.controls().text(control::LengthEdit), "12");
}

TEST(QtControlsTest, ATickedMenuItemKeepsItsTickUntilTheProgramChangesIt) {
    testApplication();
    WiredMainWindow w(1920, 1080);
    // The item is not checkable, so triggering it cannot toggle the tick; only setMenuItemChecked
    // changes it.
    auto* diagnostic = w.window.findChild<QAction*>("menuItem32798");
    ASSERT_NE(diagnostic, nullptr);
    EXPECT_FALSE(diagnostic->isCheckable());
    w.window.controls().setMenuItemChecked(menu_item::DiagnosticMode, true);
    diagnostic->trigger();
    EXPECT_TRUE(diagnostic->isChecked());
    w.window.controls().setMenuItemChecked(menu_item::DiagnosticMode, false);
    EXPECT_FALSE(diagnostic->isChecked());
    w.window.controls().setMenuItemEnabled(menu_item::DiagnosticMode, false);
    EXPECT_FALSE(diagnostic->isEnabled());
}

// A worker thread sets controls and draws while the user-interface thread runs its event loop:
// every call takes effect on the user-interface thread and returns, nothing hangs.
TEST(QtControlsTest, WorkerThreadsReachTheWidgetsThroughTheUserInterfaceThread) {
    testApplication();
    WiredMainWindow w(1920, 1080);
    // Connected, with both data statuses accepted: the state in which RefreshControls is expected
    // to enable the walkthrough button checked at the end.
    w.session.connected = true;
    w.record.update([](InstallationRecord& r) {
        r.vehicleDataStatus = TEST_SUCCESS;
        r.sensorDataStatus = TEST_SUCCESS;
    });
    w.window.show();
    Controls& controls = w.window.controls();
    std::atomic<bool> done{false};
    std::string readBack;
    // -2 is neither a valid index nor -1, so a value the worker never wrote stands out.
    int selected = -2;
    std::thread worker([&] {
        // Fifty calls with the flag alternating, so many cross-thread requests meet the loop
        // below.
        for (int i = 0; i < 50; ++i) w.view.ShowStatusMessage(i % 2 == 0, "Waiting for UDS Data...");
        w.view.RefreshControls();
        controls.clearItems(control::ComPortCombo);
        controls.addItem(control::ComPortCombo, "");
        controls.addItem(control::ComPortCombo, " 3");
        controls.selectItem(control::ComPortCombo, 1);
        // Each read-back must already see the call before it, which checks set-then-get order
        // across threads.
        selected = controls.selectedItem(control::ComPortCombo);
        controls.setText(control::CommandEdit, "ver");
        readBack = controls.text(control::CommandEdit);
        done = true;
    });
    // The UI thread keeps running its event loop while it polls done, because the worker's calls
    // take effect there; the thread is joined only afterwards.
    const bool finished = processEventsUntil([&] { return done.load(); });
    // Joined before the assertion, so the thread is never destroyed while still joinable when
    // finished is false.
    worker.join();
    ASSERT_TRUE(finished);
    // selected and readBack are plain variables; the join orders the worker's writes before these
    // reads.
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(readBack, "ver");
    EXPECT_TRUE(w.window.findChild<QPushButton*>("control1113")->isEnabled()) << "the walkthrough may start";
    EXPECT_EQ(w.window.findChild<QComboBox*>("control1153")->currentText(), " 3");
}

}  // namespace
}  // namespace oriel
