#include "platform/qt/WelcomeDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/QtDialogs.h"

namespace oriel {
namespace {

/// Once the welcome dialog is up, checks it and lets `act` press a button or close it.
void whenWelcomeDialogShows(const std::function<void(WelcomeDialog&)>& act) {
    QTimer::singleShot(0, [act] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<WelcomeDialog*>(widget); dialog && dialog->isVisible()) {
                act(*dialog);
                return;
            }
        }
        ADD_FAILURE() << "the welcome dialog is not on screen";
        QApplication::closeAllWindows();
    });
}

QPushButton* button(WelcomeDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(name);
}

TEST(WelcomeDialogTest, ShowsCaptionAndBothButtonsAndRoutesEachChoice) {
    QtDialogs dialogs;
    struct Case {
        const char* press;  // nullptr: the caption's close button
        WelcomeChoice expected;
    };
    const Case cases[] = {
        {WelcomeDialog::kNewInstallationButton, WelcomeChoice::NewInstallation},
        {WelcomeDialog::kOpenExistingButton, WelcomeChoice::OpenExistingInstallation},
        {nullptr, WelcomeChoice::Closed},
    };
    for (const auto& c : cases) {
        whenWelcomeDialogShows([&c](WelcomeDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Oriel\u00aeVantage"));
            QPushButton* newInstallation = button(dialog, WelcomeDialog::kNewInstallationButton);
            QPushButton* openExisting = button(dialog, WelcomeDialog::kOpenExistingButton);
            ASSERT_NE(newInstallation, nullptr);
            ASSERT_NE(openExisting, nullptr);
            EXPECT_TRUE(newInstallation->isVisible());
            EXPECT_TRUE(openExisting->isVisible());
            EXPECT_EQ(newInstallation->text(), "New Installation");
            EXPECT_EQ(openExisting->text(), "Open Existing Installation");
            EXPECT_EQ(dialog.pos(), QPoint(480, 80));
            if (c.press) {
                button(dialog, c.press)->click();
            } else {
                dialog.close();
            }
        });
        EXPECT_EQ(dialogs.runWelcomeDialog("Oriel\xaeVantage"), c.expected)
            << (c.press ? c.press : "close button");
    }
}

}  // namespace
}  // namespace oriel
