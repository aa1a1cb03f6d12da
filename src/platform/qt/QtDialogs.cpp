/*
 * Turns the program's message, file, welcome and about requests into Qt dialogs run by a
 * DialogRunner. Each method hands the runner two lambdas: one builds the dialog under the given
 * parent, the other reads the finished dialog and its result code into a local that the method
 * returns. Message boxes and the small dialogs run without an owner, while the file dialog is
 * owned by the main window.
 */
#include "platform/qt/QtDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "platform/qt/AboutDialogWindow.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/WelcomeDialog.h"

namespace oriel {

namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None: return QMessageBox::NoIcon;
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Error: return QMessageBox::Critical;
    }
    // Reached only for a value outside the enumeration; it then shows no icon.
    return QMessageBox::NoIcon;
}

struct ButtonPair {
    QMessageBox::StandardButton first;
    QMessageBox::StandardButton second;  // NoButton when there is one button
};

ButtonPair toQtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok: return {QMessageBox::Ok, QMessageBox::NoButton};
        case MessageButtons::OkCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
        case MessageButtons::YesNo: return {QMessageBox::Yes, QMessageBox::No};
    }
    return {QMessageBox::Ok, QMessageBox::NoButton};
}

// Maps a clicked standard button back to the program's result; any other value takes the dismissal
// answer below.
MessageResult fromQtButton(int button, MessageButtons buttons) {
    switch (button) {
        case QMessageBox::Ok: return MessageResult::Ok;
        case QMessageBox::Cancel: return MessageResult::Cancel;
        case QMessageBox::Yes: return MessageResult::Yes;
        case QMessageBox::No: return MessageResult::No;
        default: break;
    }
    // Closed with Escape or the caption button: the answer that means "no" for the buttons shown.
    switch (buttons) {
        case MessageButtons::Ok: return MessageResult::Ok;
        case MessageButtons::OkCancel: return MessageResult::Cancel;
        case MessageButtons::YesNo: return MessageResult::No;
    }
    return MessageResult::Cancel;
}

}  // namespace

MessageResult QtDialogs::showMessageBox(const MessageBoxRequest& request) {
    MessageResult result = MessageResult::Cancel;
    runner_.runWithoutOwner(
        [&](QWidget* parent) {
            const ButtonPair pair = toQtButtons(request.buttons);
            // Two standard-button flags are or-ed together; with one button only that flag is
            // passed, leaving NoButton out.
            auto box = std::make_unique<QMessageBox>(
                toQtIcon(request.icon), toQString(request.caption), toQString(request.text),
                pair.second == QMessageBox::NoButton ? QMessageBox::StandardButtons(pair.first)
                                                     : (pair.first | pair.second),
                parent);
            box->setObjectName("messageBox");
            // defaultButton 1 picks the second button when there is one; any other value, or a
            // single-button box, defaults to the first. Example: YesNo with 1 makes No the
            // default.
            box->setDefaultButton(request.defaultButton == 1 && pair.second != QMessageBox::NoButton ? pair.second
                                                                                                    : pair.first);
            return box;
        },
        [&](QDialog& dialog, int /*result*/) {
            auto& box = static_cast<QMessageBox&>(dialog);
            result = fromQtButton(box.standardButton(box.clickedButton()), request.buttons);
        });
    return result;
}

std::optional<std::string> QtDialogs::chooseFile(const FileDialogRequest& request) {
    std::optional<std::string> chosen;
    runner_.runOwnedByMainWindow(
        [&](QWidget* parent) {
            auto dialog = std::make_unique<QFileDialog>(parent, QString(), toQString(request.initialFolder),
                                                        toQString(request.filterName));
            dialog->setObjectName("fileDialog");
            // Saving accepts any file name, including a new one; opening only accepts an existing
            // file.
            dialog->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            dialog->setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            return dialog;
        },
        [&](QDialog& dialog, int result) {
            const QStringList paths = static_cast<QFileDialog&>(dialog).selectedFiles();
            // A path is returned only when the dialog was accepted with a non-empty first
            // selection; otherwise the optional stays empty.
            if (result == QDialog::Accepted && !paths.isEmpty() && !paths.first().isEmpty()) {
                // toStdString() converts the path to UTF-8.
                chosen = paths.first().toStdString();
            }
        });
    return chosen;
}

WelcomeChoice QtDialogs::runWelcomeDialog(const std::string& caption) {
    // Closed is the answer until the finish step reads the dialog's own choice.
    WelcomeChoice choice = WelcomeChoice::Closed;
    runner_.runWithoutOwner([&](QWidget* parent) { return std::make_unique<WelcomeDialog>(toQString(caption), parent); },
                            [&](QDialog& dialog, int /*result*/) { choice = static_cast<WelcomeDialog&>(dialog).choice(); });
    return choice;
}

void QtDialogs::runAboutDialog(const AboutDialogContent& content) {
    runner_.runWithoutOwner([&](QWidget* parent) { return std::make_unique<AboutDialogWindow>(content, parent); },
                            [](QDialog&, int) {});
}

// The same about-window class is built from EcuDetailsContent instead; nothing is read back.
void QtDialogs::runEcuDetailsDialog(const EcuDetailsContent& content) {
    runner_.runWithoutOwner([&](QWidget* parent) { return std::make_unique<AboutDialogWindow>(content, parent); },
                            [](QDialog&, int) {});
}

}  // namespace oriel
