/*
 * Runs the welcome dialog once per choice through QtDialogs and checks the WelcomeChoice it
 * returns. Each case first queues its checks and its action with whenWelcomeDialogShows and only
 * then calls runWelcomeDialog. The queued code runs from the event loop while the dialog is up. It
 * checks the title, the buttons and the position, then presses a button, sends Escape or closes
 * the dialog.
 */
#include "platform/qt/WelcomeDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/QtDialogs.h"

namespace oriel {
namespace {

/// Once the welcome dialog is up, checks it and lets `act` press a button or close it.
void whenWelcomeDialogShows(const std::function<void(WelcomeDialog&)>& act) {
    // A zero-delay timer fires on the next pass of the event loop, which is the one running while
    // runWelcomeDialog has the dialog up.
    QTimer::singleShot(0, [act] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<WelcomeDialog*>(widget); dialog && dialog->isVisible()) {
                act(*dialog);
                return;
            }
        }
        // If no dialog is found, every window is closed so the dialog call below does not wait
        // forever.
        ADD_FAILURE() << "the welcome dialog is not on screen";
        QApplication::closeAllWindows();
    });
}

QPushButton* button(WelcomeDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(name);
}

void pressEscape(WelcomeDialog& dialog) {
    // Sent synchronously to the dialog itself, not to a focused button.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
}

TEST(WelcomeDialogTest, ShowsCaptionAndBothButtonsAndRoutesEachChoice) {
    QtDialogs dialogs;
    struct Case {
        const char* what;
        std::function<void(WelcomeDialog&)> act;
        WelcomeChoice expected;
    };
    const Case cases[] = {
        {"New Installation", [](WelcomeDialog& d) { button(d, WelcomeDialog::kNewInstallationButton)->click(); },
         WelcomeChoice::NewInstallation},
        {"Open Existing Installation", [](WelcomeDialog& d) { button(d, WelcomeDialog::kOpenExistingButton)->click(); },
         WelcomeChoice::OpenExistingInstallation},
        {"Escape, which sends Open Existing Installation's command", pressEscape,
         WelcomeChoice::OpenExistingInstallation},
        {"the caption's close button", [](WelcomeDialog& d) { d.close(); }, WelcomeChoice::Closed},
    };
    for (const auto& c : cases) {
        // c is captured by reference; the queued code runs inside runWelcomeDialog below, while c
        // is still in scope.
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
            c.act(dialog);
        });
        EXPECT_EQ(dialogs.runWelcomeDialog("Oriel\xaeVantage"), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace oriel
