#include "platform/qt/DialogRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMetaObject>
#include <future>

#include "platform/qt/GuiThread.h"

namespace oriel {

void DialogRunner::setMainWindow(QWidget* window) { mainWindow_ = window; }

void DialogRunner::runWithoutOwner(const DialogMaker& make, const DialogAnswer& answer) {
    run(Qt::NonModal, make, answer);
}

void DialogRunner::runOwnedByMainWindow(const DialogMaker& make, const DialogAnswer& answer) {
    run(Qt::WindowModal, make, answer);
}

void DialogRunner::run(Qt::WindowModality modality, const DialogMaker& make, const DialogAnswer& answer) {
    if (onGuiThread() || QCoreApplication::instance() == nullptr) {
        runHere(modality, make, answer);
        return;
    }
    // The worker waits on a promise (which thread checkers see as synchronisation); the
    // user-interface thread only shows the dialog and goes back to what it was doing.
    std::promise<void> done;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] { start(modality, make, answer, [&done] { done.set_value(); }); }, Qt::QueuedConnection);
    done.get_future().wait();
}

void DialogRunner::runHere(Qt::WindowModality modality, const DialogMaker& make, const DialogAnswer& answer) {
    QEventLoop loop;
    bool settled = false;
    const QPointer<QDialog> dialog = start(modality, make, answer, [&] {
        settled = true;
        loop.quit();
    });
    if (!settled) loop.exec(QEventLoop::DialogExec);
    // The loop also ends when the application quits; the dialog then goes unanswered, and
    // before the loop's variables do.
    if (!settled) delete dialog.data();
}

QPointer<QDialog> DialogRunner::start(Qt::WindowModality modality, const DialogMaker& make,
                                      const DialogAnswer& answer, std::function<void()> finished) {
    QDialog* dialog = makeAndPrepare(modality, make);
    // Whichever comes first, the answer or the dialog's end (its owner went), settles the run
    // once; `answer` and `finished` belong to the waiting caller and are not touched after.
    auto settled = std::make_shared<bool>(false);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, settled, &answer, finished](int result) {
        if (*settled) return;
        *settled = true;
        answer(*dialog, result);
        dialog->deleteLater();
        finished();
    });
    QObject::connect(dialog, &QObject::destroyed, [settled, finished] {
        if (*settled) return;
        *settled = true;
        finished();
    });
    dialog->show();
    return dialog;
}

QDialog* DialogRunner::makeAndPrepare(Qt::WindowModality modality, const DialogMaker& make) {
    // A dialog of the main window's is a transient window of it, which desktops keep above it.
    // Before the main window shows there is nothing to keep it above or to be modal to.
    QWidget* parent = mainWindow_ != nullptr && mainWindow_->isVisible() ? mainWindow_.data() : nullptr;
    QDialog* dialog = make(parent).release();
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setWindowModality(parent != nullptr ? modality : Qt::NonModal);
    return dialog;
}

}  // namespace oriel
