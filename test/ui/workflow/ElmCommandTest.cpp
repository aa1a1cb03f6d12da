// The ELM button and the ELM menu's commands: what starts a procedure, what stops which, the
// ticks of the menu items and the ELM status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorkflowFixture.h"
#include "resources/ControlIds.h"

namespace oriel {
namespace {

// Every test starts from a fresh installation made by the fixture. So the first caption in each
// recorded list is the speed-signal notice that the start shows, and answers queued by a test go
// to the boxes after it.
class ElmCommandTest : public WorkflowFixture {
protected:
    ElmCommandTest() { startNewInstallation(); }

    std::int32_t mode() { return main.state().mode.load(); }
    // Reads the ELM slot of the installation record's testStatus array. These tests see
    // TEST_NOT_DONE, TEST_IN_PROGRESS, TEST_SKIPPED and TEST_SUCCESS there.
    std::int32_t elmStatus() { return record().testStatus[TEST_INDEX_ELM]; }
    bool ticked(int item) const { return controls.menuItem(item).checked; }
    // Writes the status through the record's update callback before a command runs, to give the
    // test a known starting status.
    void setElmStatus(std::int32_t status) {
        main.record().update([&](InstallationRecord& r) { r.setTestStatus(TEST_INDEX_ELM, status); });
    }
};

// Yes answers the run-or-skip question and Ok accepts the introduction, so two ELM boxes follow
// the notice. A second click on the running procedure stops it and puts the status back to
// TEST_NOT_DONE instead of leaving TEST_IN_PROGRESS.
TEST_F(ElmCommandTest, TheButtonRunsTheTestAndItsStopLeavesItNotDone) {
    fake.dialogs.answerNextBoxes({MessageResult::Yes, MessageResult::Ok});
    command(control::Elm);
    EXPECT_EQ(boxCaptions(), (std::vector<std::string>{"Speed Signal Notice", "ELM", "ELM"}));
    EXPECT_EQ(mode(), MODE_ELM_RUN);
    EXPECT_EQ(elmStatus(), TEST_IN_PROGRESS);
    EXPECT_TRUE(ticked(menu_item::RunElm));
    EXPECT_EQ(lastStatus(), "ELM Mode. Waiting for UDS Data...");

    command(control::Elm);
    EXPECT_EQ(mode(), MODE_IDLE);
    EXPECT_EQ(elmStatus(), TEST_NOT_DONE);
    EXPECT_FALSE(ticked(menu_item::RunElm));
    EXPECT_TRUE(statusShown("ELM mode ended."));
}

// The menu command skips the button's run-or-skip question, and neither its start nor its stop
// touches a TEST_SKIPPED status.
TEST_F(ElmCommandTest, RunElmFromTheMenuLeavesTheStatusAlone) {
    setElmStatus(TEST_SKIPPED);
    command(menu_item::RunElm);  // no run-or-skip prompts: the introduction alone
    EXPECT_EQ(boxCaptions(), (std::vector<std::string>{"Speed Signal Notice", "ELM"}));
    EXPECT_EQ(mode(), MODE_ELM_RUN);
    EXPECT_TRUE(ticked(menu_item::RunElm));
    command(menu_item::RunElm);
    EXPECT_EQ(mode(), MODE_IDLE);
    EXPECT_FALSE(ticked(menu_item::RunElm));
    EXPECT_EQ(elmStatus(), TEST_SKIPPED);
}

// Each row forces a running mode into the shared state, ticks both ELM menu items and sends one
// command. For every row the mode must end idle, with both ticks cleared and a status naming the
// procedure that ended.
TEST_F(ElmCommandTest, EachCommandStopsItsOwnProcedureAndBothStopTheSharedRestartStates) {
    const struct {
        std::int32_t running;
        int commandId;
        const char* ended;
    } stops[] = {
        {MODE_ELM_RUN, menu_item::RunElm, "ELM mode ended."},
        {MODE_ELM_RUN_WAITING, control::Elm, "ELM mode ended."},
        {MODE_STREAMING_STOPPED, menu_item::RunElm, "ELM mode ended."},
        {MODE_UDS_OFF_ACKNOWLEDGED, menu_item::CheckElm, "ELM check ended."},
        {MODE_ELM_CHECK_WAITING, menu_item::CheckElm, "ELM check ended."},
        {MODE_ELM_CHECK, menu_item::CheckElm, "ELM check ended."},
    };
    for (const auto& stop : stops) {
        // The mode is written directly, bypassing the start prompts, so the loop itself adds no
        // boxes.
        main.state().mode = stop.running;
        controls.setMenuItemChecked(menu_item::RunElm, true);
        controls.setMenuItemChecked(menu_item::CheckElm, true);
        command(stop.commandId);
        EXPECT_EQ(mode(), MODE_IDLE) << stop.running << " " << stop.commandId;
        EXPECT_FALSE(ticked(menu_item::RunElm) || ticked(menu_item::CheckElm)) << stop.running << " " << stop.commandId;
        EXPECT_EQ(lastStatus(), stop.ended) << stop.running << " " << stop.commandId;
    }
    // Only the fixture's notice is recorded, so none of the six stops raised a box.
    EXPECT_EQ(boxCaptions(), std::vector<std::string>{"Speed Signal Notice"}) << "a stop asks nothing";
}

// Answers are queued one box at a time, in prompt order. From the button, No then No leaves the
// test not done, No then Yes marks it skipped, and Yes then Cancel refuses the introduction. From
// either menu item, Cancel on its only box starts nothing.
TEST_F(ElmCommandTest, AnsweringNoOrCancelStartsNothingAndLeavesNoTick) {
    const struct {
        int commandId;
        std::vector<MessageResult> answers;
        std::int32_t statusAfter;
        const char* lastBox;
    } cases[] = {
        {control::Elm, {MessageResult::No, MessageResult::No}, TEST_NOT_DONE, "ELM"},
        {control::Elm, {MessageResult::No, MessageResult::Yes}, TEST_SKIPPED, "ELM"},
        {control::Elm, {MessageResult::Yes, MessageResult::Cancel}, TEST_NOT_DONE, "ELM"},
        {menu_item::RunElm, {MessageResult::Cancel}, TEST_NOT_DONE, "ELM"},
        {menu_item::CheckElm, {MessageResult::Cancel}, TEST_NOT_DONE, "ELM"},
    };
    for (const auto& c : cases) {
        // Reset before each case; otherwise the skipped case would carry TEST_SKIPPED into the
        // cases after it.
        setElmStatus(TEST_NOT_DONE);
        for (MessageResult answer : c.answers) fake.dialogs.answerNextBoxes({answer});
        command(c.commandId);
        EXPECT_EQ(mode(), MODE_IDLE) << c.commandId;
        EXPECT_EQ(elmStatus(), c.statusAfter) << c.commandId;
        EXPECT_FALSE(ticked(menu_item::RunElm)) << c.commandId;
        EXPECT_FALSE(ticked(menu_item::CheckElm)) << c.commandId;
    }
    const auto boxes = fake.dialogs.boxes();
    // The last box of the whole loop comes from the Check ELM case and tells the fitter that no
    // check ran.
    EXPECT_EQ(boxes.back().text, "ELM not checked.");
}

TEST_F(ElmCommandTest, CheckElmAsksThenChecksWithoutTouchingTheStatus) {
    // TEST_SUCCESS set beforehand must survive the check's start, whereas the button's run
    // overwrites the status with TEST_IN_PROGRESS.
    setElmStatus(TEST_SUCCESS);
    command(menu_item::CheckElm);
    const auto boxes = fake.dialogs.boxes();
    // Two boxes: the fixture's notice and the check's OkCancel explanation.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text,
              "This will check the current ELM state of all connected sensors. The ELM state will not be changed by "
              "this function. This will take about 15 seconds.\n\n");
    EXPECT_EQ(boxes[1].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(mode(), MODE_ELM_CHECK);
    EXPECT_TRUE(ticked(menu_item::CheckElm));
    EXPECT_EQ(elmStatus(), TEST_SUCCESS);
}

}  // namespace
}  // namespace oriel
