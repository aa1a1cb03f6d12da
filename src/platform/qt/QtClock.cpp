/*
 * Waits by sleeping on worker threads, but on the user-interface thread runs a nested event loop
 * until a precise timer quits it.
 */
#include "platform/qt/QtClock.h"

#include <QEventLoop>
#include <QTimer>

#include "platform/qt/GuiThread.h"

namespace oriel {

void QtClock::sleepMs(int milliseconds) {
    if (!onGuiThread()) {
        SystemClock::sleepMs(milliseconds);
        return;
    }
    if (milliseconds <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace oriel
