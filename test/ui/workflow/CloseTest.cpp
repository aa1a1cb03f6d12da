/*
 * These tests close the main window, by the Exit menu item or by the caption's close button, with
 * the configuration either exported or not. Before export an "Installation Incomplete" question is
 * asked and its answer decides whether the window ends; after export it closes without asking. The
 * busy cases try to close while a command's box is open: that close is refused at once. When it
 * happens during Last Configuration, the question comes once the command ends, and after a Yes no
 * command changes the mode.
 */
#include <gtest/gtest.h>

#include <string>

#include "WorkflowFixture.h"
#include "resources/ControlIds.h"

namespace oriel {
namespace {

constexpr const char* kIncomplete = "Installation Incomplete";

// asked is whether the question is expected; closes is whether the window and the dialog end.
struct CloseCase {
    const char* name;
    bool exported;
    bool byExit;  // the Exit menu item, else the caption's close button
    MessageResult answer;
    bool asked;
    bool closes;
};

class ClosingFixture : public WorkflowFixture {
protected:
    // Every case starts from a new installation made here.
    ClosingFixture() { startNewInstallation(); }

    int questions() const {
        int count = 0;
        // Counts every box shown with the incomplete caption, so a second question would show as
        // 2.
        for (const std::string& caption : boxCaptions()) count += caption == kIncomplete;
        return count;
    }
};

class CloseTest : public ClosingFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, TheQuestionComesUnlessTheConfigurationWasExported) {
    const CloseCase& c = GetParam();
    main.record().update([&](InstallationRecord& r) { r.configurationExported = c.exported; });
    // The answer is queued in the export cases as well, where the question is expected not to
    // come.
    fake.dialogs.answerNextBoxes({c.answer});
    if (c.byExit) {
        command(menu_item::Exit);
    } else {
        // clickClose reports whether the window accepted the close, which must agree with closes.
        EXPECT_EQ(window.clickClose(), c.closes);
    }
    EXPECT_EQ(questions(), c.asked ? 1 : 0);
    EXPECT_EQ(window.ended, c.closes);
    EXPECT_EQ(dialog.closed(), c.closes) << "the listening thread is stopped on closing";
    EXPECT_FALSE(main.state().modalOpen);
    if (c.asked) {
        const MessageBoxRequest box = fake.dialogs.boxes().back();
        EXPECT_EQ(box.text,
                  "The installation has not been completed.\n\nAll tests should be passed or skipped and the "
                  "configuration data exported to the ECU.\n\nIf the configuration data has changed, the new data "
                  "should be exported to the ECU.\n\nDo you want to exit the program?");
        EXPECT_EQ(box.defaultButton, 1);
    }
}

// Six cases: each way of closing before export with Yes or No, and after export. For example,
// CaptionBeforeExportNo is asked and the window stays.
INSTANTIATE_TEST_SUITE_P(
    Ways, CloseTest,
    ::testing::Values(CloseCase{"CaptionBeforeExportYes", false, false, MessageResult::Yes, true, true},
                      CloseCase{"CaptionBeforeExportNo", false, false, MessageResult::No, true, false},
                      CloseCase{"CaptionAfterExport", true, false, MessageResult::No, false, true},
                      CloseCase{"ExitBeforeExportYes", false, true, MessageResult::Yes, true, true},
                      CloseCase{"ExitBeforeExportNo", false, true, MessageResult::No, true, false},
                      CloseCase{"ExitAfterExport", true, true, MessageResult::No, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

class CloseWhileBusyTest : public ClosingFixture {};

TEST_F(CloseWhileBusyTest, WhileABoxOfACommandIsOpenTheWindowStays) {
    // The close is tried from inside the open Edit Data Warning box, which is where it must be
    // refused.
    fake.dialogs.whileBoxOpen([&](const MessageBoxRequest& box) {
        if (box.caption == "Edit Data Warning") {
            EXPECT_FALSE(window.clickClose());
        }
    });
    command(menu_item::EditData);
    // The refusal message is followed by an empty message, which is the last one shown.
    EXPECT_EQ(statusMessages().back(), "");
    EXPECT_EQ(statusMessages()[statusMessages().size() - 2], "Please close other window");
    EXPECT_EQ(questions(), 0);
    EXPECT_FALSE(window.ended);
}

TEST_F(CloseWhileBusyTest, AClosingDuringACommandIsAnsweredWhenItEnds) {
    command(control::VehicleDetails);
    // Last Configuration without a file shows the reader's box while the command runs.
    fake.dialogs.whileBoxOpen([&](const MessageBoxRequest& box) {
        if (box.caption == "File Warning") {
            EXPECT_FALSE(window.clickClose());
        }
    });
    // Ok answers the File Warning, and Yes answers the incomplete question that is asked once Last
    // Configuration has ended.
    fake.dialogs.answerNextBoxes({MessageResult::Ok, MessageResult::Yes});
    command(menu_item::LastConfiguration);
    EXPECT_EQ(boxCaptions().back(), kIncomplete);
    EXPECT_TRUE(window.ended);
    EXPECT_TRUE(dialog.closed());

    // Nothing reaches a closed window.
    command(control::SensorDetails);
    EXPECT_NE(main.state().mode, MODE_SENSOR_PAGE);
}

}  // namespace
}  // namespace oriel
