#include <gtest/gtest.h>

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

}  // namespace
}  // namespace oriel
