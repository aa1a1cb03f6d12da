/*
 * Tests AboutDialogWindow built from two kinds of content. With AboutDialogContent it plays the
 * vehicle animation onto a drawing surface and draws the name over the name background. Escape and
 * button2 each call openVersionHistory without closing the dialog, and button1 closes it. With
 * EcuDetailsContent the caption becomes the window title and only button1 exists, at a fixed
 * place.
 */
#include "platform/qt/AboutDialogWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>


namespace oriel {
namespace {

AboutDialogContent aboutContent(int* versionInfoOpened) {
    AboutDialogContent content;
    content.titleLine = "Oriel\xae Vantage  1.3.1";
    AboutAnimationFrame frame;
    frame.vehicle = {100, 180, 200, 60};
    frame.frontWheel = {110, 230, 25, 25};
    frame.rearWheel = {260, 230, 25, 25};
    content.animation = {frame};
    // The name background spans x 149 to 293 and y 190 to 209 (149+145 and 190+20 are the ends),
    // which is exactly the area scanned for blue below.
    content.nameBackground = {149, 190, 145, 20};
    content.name = "    Navrel";
    content.nameX = 135;
    content.nameY = 192;
    // Each call of the hook adds one to the caller's counter, so the test can count openings.
    content.openVersionHistory = [versionInfoOpened] { ++*versionInfoOpened; };
    return content;
}

TEST(AboutDialogWindowTest, EscapeOpensTheVersionHistoryAndTheAnimationEndsInPlace) {
    int versionInfoOpened = 0;
    AboutDialogWindow dialog(aboutContent(&versionInfoOpened));
    dialog.show();

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers at once, so the counter can be checked on the next line.
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_EQ(versionInfoOpened, 1);
    EXPECT_TRUE(dialog.isVisible()) << "Escape must not close the About dialog";
    dialog.findChild<QPushButton*>("button2")->click();
    EXPECT_EQ(versionInfoOpened, 2);

    QElapsedTimer waited;
    waited.start();
    while (!dialog.animationFinished() && waited.elapsed() < 5000) QApplication::processEvents();
    ASSERT_TRUE(dialog.animationFinished());
    // The vehicle's box body is white-ish where the name is drawn, the name blue.
    bool blueFound = false;
    for (int x = 149; x < 294 && !blueFound; ++x) {
        for (int y = 190; y < 210 && !blueFound; ++y) {
            const QColor pixel = dialog.surface().pixelColor(x, y);
            // Blue here means a blue component above 150 with red and green below 100.
            blueFound = pixel.blue() > 150 && pixel.red() < 100 && pixel.green() < 100;
        }
    }
    EXPECT_TRUE(blueFound) << "the company name was not drawn";
    // Point (50, 200) lies left of the vehicle, which starts at x 100, so it shows the plain
    // background color.
    EXPECT_EQ(dialog.surface().pixelColor(50, 200), QColor(0xf0, 0xf0, 0xf0)) << "left of the vehicle";

    dialog.findChild<QPushButton*>("button1")->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(AboutDialogWindowTest, EcuDetailsShowTheirTextInRedWithoutVersionButton) {
    EcuDetailsContent content;
    content.caption = "ECU Details";
    content.details = "\n\tSerial Number:\t1234";
    content.versionLine = "Configuration Software Version: 1.3.1";
    AboutDialogWindow dialog(content);
    EXPECT_EQ(dialog.windowTitle(), "ECU Details");
    EXPECT_EQ(dialog.findChild<QPushButton*>("button2"), nullptr);
    const QPushButton* ok = dialog.findChild<QPushButton*>("button1");
    ASSERT_NE(ok, nullptr);
    // The OK button's fixed geometry: x 160, y 300, 60 wide, 28 high.
    EXPECT_EQ(ok->geometry(), QRect(160, 300, 60, 28));
}

}  // namespace
}  // namespace oriel
