// What the Qt tests of the main window share: the application and the window wired to a view.
#pragma once

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <functional>

#include "installation/SharedInstallationRecord.h"
#include "platform/posix/StderrDebugOutput.h"
#include "platform/qt/MainDialogWindow.h"
#include "platform/qt/QtResources.h"
#include "resources/ControlIds.h"
#include "session/SessionState.h"
#include "view/MainWindowView.h"

namespace oriel {

/// Made once and never destroyed: Qt's own globals may be gone by the time static objects
/// are destroyed at exit, and the application must not outlive them.
inline QApplication& testApplication() {
    static int argc = 1;
    static char name[] = "main-window-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    initialiseQtResources();
    return *app;
}

/// Runs the event loop until `done` holds or `timeoutMs` passed; true when it held.
inline bool processEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

/// A control of the main window by its identifier.
inline QWidget* controlWidget(QWidget& window, int id) {
    return window.findChild<QWidget*>(QStringLiteral("control%1").arg(id));
}

/// A menu item of the main window by its identifier.
inline QAction* menuAction(QWidget& window, int id) {
    return window.findChild<QAction*>(QStringLiteral("menuItem%1").arg(id));
}

/// A click on a widget as the desktop delivers it, through its window: a window that a modal
/// dialog blocks never sees it.
inline void clickThroughWindow(QWidget& target) {
    QWidget* top = target.window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      target.mapTo(top, target.rect().center()));
}

/// Keys typed as the desktop delivers them, to the focused widget of `window`.
inline void typeThroughWindow(QWidget& window, const char* text) {
    for (const char* c = text; *c != 0; ++c) QTest::keyClick(window.windowHandle(), *c);
}

/// The main window with its view, laid out for a screen, as the program builds it.
struct WiredMainWindow {
    WiredMainWindow(int width, int height)
        : debug(false), view(ScreenMetrics::forScreen(width, height), window.controls(), window.canvas(), debug,
                             record, session) {
        window.fillScreen(width, height);
        window.controls().move(control::Logo, {229, 32, 162, 47});
        view.LayoutControls();
        window.setPaintSequence([this] {
            view.PaintWindow({vehicleFile, sensorFile});
            ++paints;
        });
    }

    MainDialogWindow window;
    StderrDebugOutput debug;
    SharedInstallationRecord record;
    SessionState session;
    MainWindowView view;
    std::string vehicleFile = kNoFile;
    std::string sensorFile = kNoFile;
    int paints = 0;
};

}  // namespace oriel
