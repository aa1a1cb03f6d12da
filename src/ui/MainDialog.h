// The procedure of the main dialog: its start, its paint, the routing of every command of the
// fitter, and its closing.
#pragma once

#include <functional>

#include "ui/DataPageCommands.h"
#include "ui/InstallationSession.h"

namespace oriel {

/// The 28 commands refused while a box or dialog that a command opened is still open. Every
/// other identifier is a field notification (edit, combo box, radio button), never refused.
bool isRefusedWhileBusy(int id);

/// Runs on the user-interface thread. While it exists it receives the window's commands, paint
/// and close requests.
class MainDialog {
public:
    explicit MainDialog(InstallationSession& window);
    ~MainDialog();
    MainDialog(const MainDialog&) = delete;
    MainDialog& operator=(const MainDialog&) = delete;

    /// The start: layout, the installation file opened or created, the connection state, the
    /// title and caption, the "Speed Signal Notice". False when no installation file was
    /// chosen: the program is to end.
    bool Initialise();
    /// Runs the main window until it is closed.
    void RunWindow();
    void Paint();
    /// One command or field notification of the window or its menu.
    void OnCommand(int id, int notification);
    /// The caption's close button; true when the window may close. A request that arrives
    /// while a command still runs (its waits keep the window painting) is answered once that
    /// command has ended.
    bool OnCloseRequest();
    /// "Please close other window" for 1.5 s, with the error sound.
    void ShowBusyRefusal();

    /// True once the fitter chose to close; the listening thread has then been stopped.
    bool closed() const { return closed_; }
    /// False when the listening thread did not end in time at the close (it still waits on a
    /// box); the program must then end without tearing down what that thread uses.
    bool listenerStopped() const { return listenerStopped_; }
    DataPageCommands& pages() { return pages_; }

private:
    void dispatch(int id);
    void onFieldNotification(int id, int notification);
    void onEnter();
    /// Runs a box or dialog with `modalOpen` set, so that the window refuses other commands.
    void whileModalOpen(const std::function<void()>& run);
    /// The "Installation Incomplete" question unless the configuration was exported; closes
    /// (stops the listening thread) and returns true when the program is to end.
    bool confirmAndClose();
    /// Answers a close request that came in while a command ran.
    void answerPendingClose();
    /// The end of the session: the listening thread stopped.
    void endSession();

    InstallationSession& w_;
    DataPageCommands pages_;
    int commandsRunning_ = 0;
    bool refusalShowing_ = false;
    bool closePending_ = false;
    bool closed_ = false;
    bool listenerStopped_ = true;
};

/// The main dialog's whole life: the listening thread started, the start, then the window run
/// until the fitter closes it. False when the listening thread could not be stopped: the
/// caller must then end the process at once instead of destroying the window's objects.
[[nodiscard]] bool RunMainDialog(InstallationSession& window, bool newInstallation);

}  // namespace oriel
