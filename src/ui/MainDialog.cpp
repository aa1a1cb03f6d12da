/*
 * Routes the main window's commands, paint and close requests while one MainDialog exists, and
 * runs the start and end of the session around them. Initialise must run before RunWindow, and it
 * opens or creates the installation while commands are ignored. Each command runs with
 * commandsRunning_ raised, and each box runs with the session's modalOpen set, so listed commands
 * that arrive meanwhile get a short refusal instead of running inside another one. A close request
 * that comes while something runs is kept in closePending_ and answered once that ends. Closing
 * ends the session by stopping the listening thread, and RunMainDialog returns the result of that
 * stop.
 */
#include "ui/MainDialog.h"

#include <algorithm>
#include <iterator>

#include "program/ProgramTitle.h"
#include "program/SoundEffects.h"
#include "resources/ControlIds.h"
#include "session/ModalOpenScope.h"
#include "ui/AboutDialogs.h"
#include "ui/DiagnosticCommands.h"
#include "ui/ElmCommands.h"
#include "ui/FirmwareCommands.h"
#include "ui/TestCommands.h"
#include "ui/InstallationStart.h"
#include "ui/TransferCommands.h"

namespace oriel {

namespace {

// Ids in this table go to dispatch; every other id goes to the field handlers. The table is
// searched linearly on each command.
constexpr int kRefusedWhileBusy[] = {
    104,  105,  1111, 1110, 32838, 32777, 1156,  1114,  32808, 32821, 32810, 32803, 32812, 1170,
    1172, 1175, 1174, 32798, 32845, 1177, 32844, 1112, 1173, 1113, 32840, 32837, 32842, 32839,
};

// The refusal message stays this long before it is cleared. The wait blocks the calling thread.
constexpr int kBusyRefusalMs = 1500;
// How long endSession waits for the listening thread; endSession's debug line names the same 1000
// ms.
constexpr int kListenerStopMs = 1000;

void showSpeedSignalNotice(Dialogs& dialogs) {
    (void)dialogs.showMessageBox({
        .caption = "Speed Signal Notice",
        .text = "Please ensure you connect the B7 speed signal to the ECU and NOT the B8 speed signal.",
        .buttons = MessageButtons::Ok,
        .icon = MessageIcon::Information,
    });
}

// True only when the fitter answers Yes; any other answer keeps the program running.
bool askInstallationIncomplete(Dialogs& dialogs) {
    return dialogs.showMessageBox({
               .caption = "Installation Incomplete",
               .text = "The installation has not been completed.\n\n"
                       "All tests should be passed or skipped and the configuration data exported to the ECU.\n\n"
                       "If the configuration data has changed, the new data should be exported to the ECU.\n\n"
                       "Do you want to exit the program?",
               .buttons = MessageButtons::YesNo,
               .icon = MessageIcon::Question,
               .defaultButton = 1,
           }) == MessageResult::Yes;
}

}  // namespace

bool isRefusedWhileBusy(int id) {
    return std::find(std::begin(kRefusedWhileBusy), std::end(kRefusedWhileBusy), id) != std::end(kRefusedWhileBusy);
}

// The handlers capture this. The destructor clears them, so the window never calls into a
// destroyed dialog.
MainDialog::MainDialog(InstallationSession& window) : w_(window), pages_(window.dataPageContext()) {
    w_.controls_.setCommandHandler([this](int id, int notification) { OnCommand(id, notification); });
    w_.window_.setPaintHandler([this] { Paint(); });
    w_.window_.setCloseRequestHandler([this] { return OnCloseRequest(); });
}

MainDialog::~MainDialog() {
    w_.controls_.setCommandHandler({});
    w_.window_.setPaintHandler({});
    w_.window_.setCloseRequestHandler({});
}

// MODE_INITIALISING is set before the layout, so ApplyModeLayout hides both pages and the File
// menu, and OnCommand ignores commands while the installation is chosen.
bool MainDialog::Initialise() {
    w_.session_.mode = MODE_INITIALISING;
    w_.vehicleForm_.setUpControls();
    w_.window_.fillScreen(w_.platform_.screen.size());
    w_.ApplyModeLayout();
    DataPageContext start = w_.dataPageContext();
    // On failure the session ends here, so closed() is true and RunMainDialog returns the
    // listener's stop result without running the window.
    if (!OpenOrCreateInstallation(start, pages_)) {
        endSession();
        return false;
    }
    // Loading the installation's files moved the mode on to a page; until the start has
    // finished (its notice is still to come) commands stay ignored and the window is painted
    // without the sensor page's rules.
    w_.session_.mode = MODE_INITIALISING;
    // The images are the platform's artwork, drawn by their resource numbers: nothing to load.
    w_.view_.ShowConnectionState("Disconnected");
    w_.titleText_ = programTitleLine();
    w_.controls_.setText(control::TitleText, w_.titleText_);
    w_.window_.setCaption(programCaption());
    showSpeedSignalNotice(w_.platform_.dialogs);
    // The page loaded last stays shown.
    w_.session_.mode = MODE_IDLE;
    // Asks for a paint now that the mode is idle and the title is set.
    w_.canvas_.invalidate();
    return true;
}

void MainDialog::RunWindow() { w_.window_.runModal(); }

// Both editors' current file names go to the view, which draws them in the window.
void MainDialog::Paint() { w_.view_.PaintWindow({w_.vehicleForm_.fileName(), w_.sensorForm_.fileName()}); }

void MainDialog::OnCommand(int id, int notification) {
    // Once the session has ended, every command and notification is dropped.
    if (closed_) return;
    // Ids outside the list are field notifications. They never get the refusal, but they still
    // count as a running command, so a close request that arrives meanwhile is deferred.
    if (!isRefusedWhileBusy(id)) {
        if (w_.session_.mode == MODE_INITIALISING) return;
        // A field's handler may wait in a box of its own (the coverage warning); commands that
        // come meanwhile are refused as during a command's box.
        ++commandsRunning_;
        onFieldNotification(id, notification);
        --commandsRunning_;
        answerPendingClose();
        return;
    }
    // One refusal at a time: what comes in while it shows is dropped.
    if (refusalShowing_) return;
    // A command that arrives while another one waits (in a box, or in a wait that keeps the
    // window painting) would run in the middle of it.
    if (w_.session_.modalOpen || commandsRunning_ > 0) {
        ShowBusyRefusal();
        return;
    }
    // Reached only when nothing is busy. Because the busy check comes first, a listed command
    // during the start is refused with the message while a box is open, and otherwise ignored
    // silently.
    if (w_.session_.mode == MODE_INITIALISING) return;
    // The counter stays raised for the whole command, including waits that keep the window
    // painting. Further listed commands are refused meanwhile, and OnCloseRequest defers.
    ++commandsRunning_;
    dispatch(id);
    --commandsRunning_;
    answerPendingClose();
}

void MainDialog::onFieldNotification(int id, int notification) {
    // For the COM port combo box only a selection change matters; its other notifications are
    // dropped and never reach the forms.
    if (id == control::ComPortCombo) {
        if (notification == NOTIFY_SELECTION_CHANGE) w_.comPorts_.SelectionChanged();
        return;
    }
    // Each form answers only for its own fields.
    w_.vehicleForm_.onVehicleNotify(notification, id);
    w_.sensorForm_.onSensorNotify(notification, id);
}

void MainDialog::onEnter() {
    // The platform already answers for a combo box when the focus is in its edit part.
    const int id = w_.controls_.focusedControl();
    // Both forms get the focused control's id, and each acts only if the id is one of its own
    // fields.
    w_.vehicleForm_.onVehicleEnter(id);
    w_.sensorForm_.onSensorEnter(id);
}

void MainDialog::dispatch(int id) {
    switch (id) {
        // Pressing the default button is handled as Enter in whichever field has the focus.
        case control::EditDefaultButton: onEnter(); break;
        case control::VehicleDetails: pages_.VehicleDetails(); break;
        case control::SensorDetails: pages_.SensorDetails(); break;
        case control::RefreshComPorts: w_.comPorts_.EnumeratePorts(); break;
        case control::Connect: w_.connection_.ConnectSequence(); break;
        case control::Disconnect: w_.connection_.DisconnectButton(); break;
        // Each command object is built afresh from its context for this one call.
        case control::SensorWalkthrough: TestCommands(w_.testCommandContext()).SensorWalkthrough(); break;
        case control::TriggersTest: TestCommands(w_.testCommandContext()).TriggersTest(); break;
        case control::CalibrateSystem: TestCommands(w_.testCommandContext()).CalibrateSystem(); break;
        case control::SensorClearance: TestCommands(w_.testCommandContext()).SensorClearance(); break;
        case control::Elm: ElmCommands(w_.elmCommandContext()).ElmButton(); break;
        case control::TurnTest: TestCommands(w_.testCommandContext()).TurnTest(); break;
        case control::ExportToEcu: TransferCommands(w_.transferCommandContext()).ExportToEcu(); break;
        case menu_item::Open: pages_.Open(); break;
        case menu_item::SaveAs: pages_.SaveAs(); break;
        case menu_item::ResetForm: pages_.ResetForm(); break;
        case menu_item::LastConfiguration: pages_.LastConfiguration(); break;
        case menu_item::Exit:
            // The window is ended here directly, because this path does not pass through
            // OnCloseRequest's return value.
            if (confirmAndClose()) w_.window_.endDialog();
            break;
        case menu_item::EditData: pages_.EditData(); break;
        case menu_item::GetConfig: TransferCommands(w_.transferCommandContext()).GetConfig(); break;
        case menu_item::GetInstallationLog: TransferCommands(w_.transferCommandContext()).GetInstallationLog(); break;
        case menu_item::GetErrorLog: TransferCommands(w_.transferCommandContext()).GetErrorLog(); break;
        case menu_item::SendFirmware: FirmwareCommands(w_.firmwareCommandContext()).SendFirmware(); break;
        case menu_item::RunElm: ElmCommands(w_.elmCommandContext()).RunElm(); break;
        case menu_item::CheckElm: ElmCommands(w_.elmCommandContext()).CheckElm(); break;
        case menu_item::DiagnosticMode: DiagnosticCommands(w_.diagnosticCommandContext()).DiagnosticModeCommand(); break;
        case menu_item::GetEcuDetails:
            // Wrapped in whileModalOpen so that listed commands arriving while the box is open are
            // refused.
            whileModalOpen([this] {
                ShowEcuDetails(w_.platform_.dialogs, w_.platform_.shell, w_.paths_, w_.record_.snapshot());
            });
            break;
        case menu_item::About:
            whileModalOpen([this] {
                ShowAboutDialog(w_.platform_.dialogs, w_.platform_.shell, w_.paths_, w_.titleText_,
                                w_.view_.metrics().screenHeight);
            });
            break;
        // An id with no case does nothing.
        default: break;
    }
}

void MainDialog::whileModalOpen(const std::function<void()>& run) {
    ModalOpenScope boxOpen(w_.session_.modalOpen);
    run();
}

void MainDialog::ShowBusyRefusal() {
    // While this flag is set, OnCommand drops further listed commands and OnCloseRequest defers.
    refusalShowing_ = true;
    w_.view_.ShowStatusMessage(true, "Please close other window");
    PlaySoundEffect(w_.paths_, w_.platform_.sound, true, kErrorSound);
    // Blocks this thread for kBusyRefusalMs (1.5 s) before the status line is cleared.
    w_.platform_.clock.sleepMs(kBusyRefusalMs);
    w_.view_.ShowStatusMessage(false, "");
    refusalShowing_ = false;
    // A close request that came during the refusal is answered now.
    answerPendingClose();
}

bool MainDialog::OnCloseRequest() {
    // Once closed, the window may always close, and the fitter is not asked again.
    if (closed_) return true;
    // The start decides by itself whether the program runs.
    if (w_.session_.mode == MODE_INITIALISING) return false;
    // A box is open, so the request is refused outright and not queued. The message is shown
    // unless one is already showing.
    if (w_.session_.modalOpen) {
        if (!refusalShowing_) ShowBusyRefusal();
        return false;
    }
    // A command or refusal is under way: the request waits in closePending_ until
    // answerPendingClose handles it.
    if (commandsRunning_ > 0 || refusalShowing_) {
        closePending_ = true;
        return false;
    }
    // The counter is raised while asking, so commands arriving during the question are refused and
    // not run.
    ++commandsRunning_;
    const bool close = confirmAndClose();
    --commandsRunning_;
    return close;
}

void MainDialog::answerPendingClose() {
    // Does nothing unless a close is pending and nothing runs or shows. closed_ prevents a second
    // answer after the session has ended.
    if (!closePending_ || commandsRunning_ > 0 || refusalShowing_ || closed_) return;
    // Cleared before asking, so a No answer drops the request instead of asking again.
    closePending_ = false;
    ++commandsRunning_;
    const bool close = confirmAndClose();
    --commandsRunning_;
    // Nothing waits for a return value here, so the window is ended directly.
    if (close) w_.window_.endDialog();
}

bool MainDialog::confirmAndClose() {
    const bool exported = w_.record_.read([](const InstallationRecord& record) { return record.configurationExported; });
    if (!exported) {
        bool leave = false;
        whileModalOpen([&] { leave = askInstallationIncomplete(w_.platform_.dialogs); });
        // On No the session continues and nothing is stopped.
        if (!leave) return false;
    }
    endSession();
    return true;
}

void MainDialog::endSession() {
    // closed_ is set before the listener stops, so commands arriving meanwhile are dropped and
    // close requests are allowed.
    closed_ = true;
    // Kept so that RunMainDialog can tell its caller whether the thread ended within
    // kListenerStopMs.
    listenerStopped_ = w_.StopListening(kListenerStopMs);
    if (!listenerStopped_) {
        w_.platform_.debug.debugText("The listening thread did not end within 1000 ms; it ends with the program");
    }
}

bool RunMainDialog(InstallationSession& window, bool newInstallation) {
    // Stored before the dialog is built, so the start sees the welcome dialog's choice.
    window.workflow().newInstallation = newInstallation;
    // The listening thread runs from before the dialog exists. Each return path below stops it
    // once: through endSession, or through the call in the not-closed case.
    window.StartListening();
    MainDialog dialog(window);
    if (!dialog.Initialise()) return dialog.listenerStopped();
    dialog.RunWindow();
    // A window ended in any other way still ends the session properly.
    if (!dialog.closed()) return window.StopListening(kListenerStopMs);
    return dialog.listenerStopped();
}

}  // namespace oriel
