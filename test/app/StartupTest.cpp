/*
 * Runs RunStartup against a fake platform whose folders, instance-lock result, screen size and
 * dialog answers each test sets beforehand, then checks what the run left behind: the message
 * boxes it asked for, the folders it made, the welcome dialog and whether the main-dialog callback
 * ran with the new-installation flag. The fixture's start() does one run and records the
 * callback's argument, while the display-size table builds a fresh fake for each case so that
 * boxes and counters start empty.
 */
#include "app/Startup.h"

#include <gtest/gtest.h>

#include <optional>

#include "fakes/FakePlatform.h"

namespace oriel {
namespace {

class StartupTest : public ::testing::Test {
protected:
    /// Runs the start-up; the result is the main dialog's argument, or nothing when it never ran.
    std::optional<bool> start() {
        // Stays empty unless the callback runs, so "never ran" stays apart from a run that passed
        // false.
        std::optional<bool> mainDialog;
        const int exitCode = RunStartup(fake.platform, paths, [&](bool newInstallation) {
            mainDialog = newInstallation;
        });
        // Every run through start() must end with exit code 0, also when the second copy is
        // refused or the welcome dialog is closed.
        EXPECT_EQ(exitCode, 0);
        return mainDialog;
    }

    fakes::FakePlatform fake;
    // The first path is the documents folder under which the data folders are made, as ".../Oriel
    // Vantage/ECU Error Logs".
    DataPaths paths{"/home/fitter/Documents", "/opt/oriel"};
};

TEST_F(StartupTest, TheWelcomeChoiceReachesTheMainDialog) {
    // The documents folder must exist in the fake before start-up can make its subfolders.
    fake.files.putFolder("/home/fitter/Documents");
    fake.dialogs.answerWelcome(WelcomeChoice::OpenExistingInstallation);
    EXPECT_EQ(start(), std::optional<bool>(false));
    EXPECT_EQ(fake.dialogs.welcomeCaptions(), std::vector<std::string>{"Oriel\xaeVantage"});
    EXPECT_EQ(fake.instanceLock.askedName, "ConfigSoftwareRunning");
    EXPECT_EQ(fake.instanceLock.askedTimeoutMs, 3000);
    EXPECT_TRUE(fake.files.isFolder("/home/fitter/Documents/Oriel Vantage/ECU Error Logs"));
    // The fake's default screen passes the size check, so no box appears on this run.
    EXPECT_TRUE(fake.dialogs.boxes().empty());

    // The second run reuses the same fake, so only the welcome answer differs from the first run.
    fake.dialogs.answerWelcome(WelcomeChoice::NewInstallation);
    EXPECT_EQ(start(), std::optional<bool>(true));
}

TEST_F(StartupTest, ClosingTheWelcomeDialogEndsWithoutTheMainDialog) {
    fake.dialogs.answerWelcome(WelcomeChoice::Closed);
    EXPECT_EQ(start(), std::nullopt);
}

// A lock that times out still leads to the data folders being made, then one warning box and no
// welcome dialog.
TEST_F(StartupTest, ARefusedSecondCopyStillMakesTheFoldersAndShowsWhy) {
    fake.files.putFolder("/home/fitter/Documents");
    fake.instanceLock.result = InstanceLockResult::TimedOut;
    EXPECT_EQ(start(), std::nullopt);
    EXPECT_TRUE(fake.files.isFolder("/home/fitter/Documents/Oriel Vantage/Installation Files"));
    ASSERT_EQ(fake.dialogs.boxes().size(), 1u);
    const MessageBoxRequest box = fake.dialogs.boxes()[0];
    EXPECT_EQ(box.caption, "Program Already Running");
    EXPECT_EQ(box.text,
              "The configuration software is already running on this computer.\n\n"
              "Running two or more instances of the configuration software at the same time will "
              "cause unexpected results.\n\nClick \"OK\" to close this application.");
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(box.icon, MessageIcon::Warning);
    EXPECT_TRUE(fake.dialogs.welcomeCaptions().empty());
}

// Builds the expected "Display Too Small" text from the direction, the measured size and the
// recommended size.
std::string tooSmallText(const char* direction, int size, int recommended) {
    return std::string("The ") + direction + " resolution is only " + std::to_string(size) +
           " pixels.  We recommmend at least " + std::to_string(recommended) +
           "pixels. Try increasing the resolution or reducing the magnification in Windows Display "
           "Settings.\n\nClick \"OK\" to close the software and change the settings or click "
           "\"Cancel\" to continue with this resolution.";
}

TEST_F(StartupTest, DisplaySizeRouting) {
    struct Case {
        ScreenSize screen;
        MessageResult answer;
        std::optional<std::string> boxText;  // nothing: no box
        bool settingsStarted;
        bool welcomeShown;
    };
    // 1100x900 is too small both ways, yet only the vertical box appears. 1200x960 is exactly the
    // recommended size and raises no box, so the minimums are inclusive. OK starts the display
    // settings and ends before the welcome dialog, while Cancel goes on as usual.
    const Case cases[] = {
        {{1280, 900}, MessageResult::Cancel, tooSmallText("vertical", 900, 960), false, true},
        {{1100, 900}, MessageResult::Cancel, tooSmallText("vertical", 900, 960), false, true},
        {{1100, 1000}, MessageResult::Ok, tooSmallText("horizontal", 1100, 1200), true, false},
        {{1100, 1000}, MessageResult::Cancel, tooSmallText("horizontal", 1100, 1200), false, true},
        {{1200, 960}, MessageResult::Ok, std::nullopt, false, true},
    };
    for (const auto& c : cases) {
        // A fresh fake gives each case its own box list, answers and counters.
        fakes::FakePlatform local;
        local.screen.screenSize = c.screen;
        local.dialogs.answerNextBoxes({c.answer});
        std::optional<bool> mainDialog;
        RunStartup(local.platform, paths, [&](bool newInstallation) { mainDialog = newInstallation; });

        // Labels each failure with the screen size, as "1100x900".
        const std::string where = std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height);
        const auto boxes = local.dialogs.boxes();
        if (c.boxText) {
            ASSERT_EQ(boxes.size(), 1u) << where;
            EXPECT_EQ(boxes[0].caption, "Display Too Small") << where;
            EXPECT_EQ(boxes[0].text, *c.boxText) << where;
            EXPECT_EQ(boxes[0].buttons, MessageButtons::OkCancel) << where;
            EXPECT_EQ(boxes[0].icon, MessageIcon::Question) << where;
        } else {
            EXPECT_TRUE(boxes.empty()) << where;
        }
        EXPECT_EQ(local.shell.displaySettingsStarted, c.settingsStarted ? 1 : 0) << where;
        EXPECT_EQ(local.dialogs.welcomeCaptions().size(), c.welcomeShown ? 1u : 0u) << where;
        // The main dialog runs exactly when the welcome dialog was shown.
        EXPECT_EQ(mainDialog.has_value(), c.welcomeShown) << where;
    }
}

}  // namespace
}  // namespace oriel
