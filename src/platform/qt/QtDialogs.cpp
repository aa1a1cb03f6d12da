#include "platform/qt/QtDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "platform/qt/AboutDialogWindow.h"
#include "platform/qt/GuiThread.h"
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
    runOnGuiThread([&] {
        const ButtonPair pair = toQtButtons(request.buttons);
        QMessageBox box(toQtIcon(request.icon), toQString(request.caption), toQString(request.text),
                        pair.second == QMessageBox::NoButton ? QMessageBox::StandardButtons(pair.first)
                                                             : (pair.first | pair.second));
        box.setObjectName("messageBox");
        box.setDefaultButton(request.defaultButton == 1 && pair.second != QMessageBox::NoButton
                                 ? pair.second
                                 : pair.first);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        result = fromQtButton(box.exec(), request.buttons);
    });
    return result;
}

std::optional<std::string> QtDialogs::chooseFile(const FileDialogRequest& request) {
    std::optional<std::string> chosen;
    runOnGuiThread([&] {
        const QString filter = toQString(request.filterName);
        const QString folder = toQString(request.initialFolder);
        const QString path = request.save ? QFileDialog::getSaveFileName(nullptr, QString(), folder, filter)
                                          : QFileDialog::getOpenFileName(nullptr, QString(), folder, filter);
        if (!path.isEmpty()) chosen = path.toStdString();
    });
    return chosen;
}

WelcomeChoice QtDialogs::runWelcomeDialog(const std::string& caption) {
    WelcomeChoice choice = WelcomeChoice::Closed;
    runOnGuiThread([&] {
        WelcomeDialog dialog(toQString(caption));
        dialog.exec();
        choice = dialog.choice();
    });
    return choice;
}

void QtDialogs::runAboutDialog(const AboutDialogContent& content) {
    runOnGuiThread([&] {
        AboutDialogWindow dialog(content);
        dialog.exec();
    });
}

void QtDialogs::runEcuDetailsDialog(const EcuDetailsContent& content) {
    runOnGuiThread([&] {
        AboutDialogWindow dialog(content);
        dialog.exec();
    });
}

}  // namespace oriel
