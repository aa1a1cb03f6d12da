#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "WorkflowFixture.h"
#include "resources/ControlIds.h"
#include "session/Mode.h"

namespace oriel {
namespace {

class DiagnosticCommandTest : public WorkflowFixture {
protected:
    DiagnosticCommandTest() { startNewInstallation(); }

    bool ticked() const { return controls.menuItem(menu_item::DiagnosticMode).checked; }
};

// The menu item starts a run on the test screen and, ticked, stops it again; the next click
// starts a new run, as its caption promises.
TEST_F(DiagnosticCommandTest, TheMenuItemStartsAndStopsTheModeWithItsTick) {
    command(control::VehicleDetails);
    ASSERT_TRUE(controls.isVisible(control::LengthEdit));

    command(menu_item::DiagnosticMode);
    EXPECT_EQ(main.state().mode, MODE_DIAGNOSTIC);
    EXPECT_TRUE(ticked());
    EXPECT_EQ(lastStatus(), "Waiting for UDS Data...");
    EXPECT_FALSE(controls.isVisible(control::LengthEdit)) << "the test screen hides the pages";
    EXPECT_TRUE(controls.menuItemEnabled(menu_item::DiagnosticMode));

    command(menu_item::DiagnosticMode);
    EXPECT_EQ(main.state().mode, MODE_IDLE);
    EXPECT_FALSE(ticked());
    EXPECT_EQ(lastStatus(), "Diagnostic mode ended.");

    command(menu_item::DiagnosticMode);
    EXPECT_EQ(main.state().mode, MODE_DIAGNOSTIC);
    EXPECT_TRUE(ticked());
}

// The session's test thread hands diagnostic mode the live records: a run of three records,
// stopped, leaves the header and the second and third records in the CSV file.
TEST_F(DiagnosticCommandTest, TheSessionsTestThreadLogsTheLiveRecords) {
    main.StartListening();
    command(menu_item::DiagnosticMode);
    for (int sysTime = 41; sysTime <= 43; ++sysTime) {
        main.link().mailbox.HandOver("Timestamp:1.0,System:" + std::to_string(sysTime) + ",USR:0");
    }
    // The slot is free again once the test thread's step on the third record has ended.
    for (int wait = 0; wait < 500 && !main.link().mailbox.recordProcessed(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    command(menu_item::DiagnosticMode);
    (void)main.StopListening(1000);

    const std::string csvPath = paths.GetDataPath(PATH_DIAGNOSTIC_CSV);
    const std::string rowsEnd = "00000043, 0, 0, 0, 0, 0.000, 0.0, 000, 000, 000, 000, 000, 000, 000, 000, 000, 000, "
                                "000, 000, 000, 000, 000, 000, 0, 00000, 00, 0000000, 000000, 00000\r\n";
    // The files are written on a thread of their own.
    for (int wait = 0; wait < 500 && !fake.files.file(csvPath).value_or("").ends_with(rowsEnd); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string csv = fake.files.file(csvPath).value_or("");
    EXPECT_EQ(csv.substr(csv.find("MeanLev1\r\n") + 10),
              "00000042, 0, 0, 0, 0, 0.000, 0.0, 000, 000, 000, 000, 000, 000, 000, 000, 000, 000, 000, 000, 000, "
              "000, 000, 000, 0, 00000, 00, 0000000, 000000, 00000\r\n" +
                  rowsEnd);
}

}  // namespace
}  // namespace oriel
