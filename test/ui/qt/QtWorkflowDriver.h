// Drives the main window's real widgets as a fitter does: clicks, menu items, typing into the
// field that has the focus and choosing in lists with the keys.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "platform/qt/MainDialogWindow.h"
#include "platform/qt/QtTestSupport.h"

namespace oriel {

class QtWorkflowDriver {
public:
    explicit QtWorkflowDriver(MainDialogWindow& window) : window_(window) {}

    QWidget& widget(int id) {
        QWidget* found = controlWidget(window_, id);
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    QAction& menuItem(int id) {
        QAction* found = menuAction(window_, id);
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    void click(int id) { QTest::mouseClick(&widget(id), Qt::LeftButton); }

    /// The control that has the keyboard focus, as the window reports it.
    int focused() { return window_.controls().focusedControl(); }

    /// Types into the field that has the focus, which must be `id`, and presses Enter.
    void typeAndEnter(int id, const char* text) {
        ASSERT_EQ(focused(), id) << "typing " << text;
        QWidget* field = QApplication::focusWidget();
        QTest::keyClicks(field, QString::fromLatin1(text));
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    }
    /// Moves down `steps` items of the list that has the focus, which must be `id`, and presses Enter.
    void chooseAndEnter(int id, int steps) {
        ASSERT_EQ(focused(), id) << "choosing in list " << id;
        QWidget* list = QApplication::focusWidget();
        for (int k = 0; k < steps; ++k) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
    }

private:
    MainDialogWindow& window_;
};

}  // namespace oriel
