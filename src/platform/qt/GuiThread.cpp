#include "platform/qt/GuiThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <future>

namespace oriel {

bool onGuiThread() {
    auto* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

void runOnGuiThread(const std::function<void()>& work) {
    if (onGuiThread() || QCoreApplication::instance() == nullptr) {
        work();
        return;
    }
    // The caller waits on a promise rather than on Qt's blocking connection: the same hand-over,
    // but one that thread checkers (which cannot see inside Qt) recognise as synchronisation.
    std::promise<void> done;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&work, &done] {
            work();
            done.set_value();
        },
        Qt::QueuedConnection);
    done.get_future().wait();
}

}  // namespace oriel
