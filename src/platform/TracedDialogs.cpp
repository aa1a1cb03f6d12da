/*
 * Forwards each dialog to the wrapped Dialogs, first writing a MessageBox trace for message boxes,
 * the welcome dialog and the ECU details dialog; file choices and the About dialog pass untraced.
 */
#include "platform/TracedDialogs.h"

namespace oriel {

MessageResult TracedDialogs::showMessageBox(const MessageBoxRequest& request) {
    // Checking tracing() first skips building the caption-plus-text string while tracing is off.
    if (debug_.tracing()) debug_.trace(TraceKind::MessageBox, request.caption + ": " + request.text);
    return inner_.showMessageBox(request);
}

std::optional<std::string> TracedDialogs::chooseFile(const FileDialogRequest& request) {
    return inner_.chooseFile(request);
}

WelcomeChoice TracedDialogs::runWelcomeDialog(const std::string& caption) {
    if (debug_.tracing()) debug_.trace(TraceKind::MessageBox, caption + ": welcome dialog");
    return inner_.runWelcomeDialog(caption);
}

void TracedDialogs::runAboutDialog(const AboutDialogContent& content) { inner_.runAboutDialog(content); }

void TracedDialogs::runEcuDetailsDialog(const EcuDetailsContent& content) {
    if (debug_.tracing()) debug_.trace(TraceKind::MessageBox, content.caption + ": " + content.details);
    inner_.runEcuDetailsDialog(content);
}

}  // namespace oriel
