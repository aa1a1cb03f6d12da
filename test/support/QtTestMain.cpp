// The entry point of test programs that need a Qt application: the application lives on
// main's stack, so it is gone before the program's static objects are destroyed.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/QtResources.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests need no screen; a developer may still choose another platform, e.g. xcb, to watch.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    oriel::initialiseQtResources();
    return RUN_ALL_TESTS();
}
