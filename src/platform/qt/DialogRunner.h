// Runs the program's boxes and small dialogs to their answer so that the main window stays
// usable: a dialog without an owner blocks no other window, one owned by the main window
// blocks only that window.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

namespace oriel {

/// Makes the dialog, as a child window of `parent` (which may be null).
using DialogMaker = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;
/// Reads the answer from the dialog once it has finished with `result`.
using DialogAnswer = std::function<void(QDialog& dialog, int result)>;

/// May be called from any thread; every dialog is made, shown and read on the user-interface
/// thread. There, the dialog runs its own event loop until it finishes. From another thread,
/// the caller waits while the user-interface thread goes on with the loop it was in, so that a
/// box from a worker never holds up what that thread was doing (a wait, another box).
class DialogRunner {
public:
    /// The window that dialogs without an owner are kept above and that owned dialogs are
    /// modal to, while it is shown (user-interface thread). Null: none.
    void setMainWindow(QWidget* window);

    /// A box or dialog without an owner: modal to nothing, kept above the main window.
    void runWithoutOwner(const DialogMaker& make, const DialogAnswer& answer);
    /// A dialog owned by the main window: only that window waits for it.
    void runOwnedByMainWindow(const DialogMaker& make, const DialogAnswer& answer);

private:
    void run(Qt::WindowModality modality, const DialogMaker& make, const DialogAnswer& answer);
    void runHere(Qt::WindowModality modality, const DialogMaker& make, const DialogAnswer& answer);
    /// Shows the dialog and returns at once; `finished` runs on the user-interface thread after
    /// `answer` (or without it when the dialog went before it finished).
    QPointer<QDialog> start(Qt::WindowModality modality, const DialogMaker& make, const DialogAnswer& answer,
                            std::function<void()> finished);
    QDialog* makeAndPrepare(Qt::WindowModality modality, const DialogMaker& make);

    QPointer<QWidget> mainWindow_;  // used on the user-interface thread only
};

}  // namespace oriel
