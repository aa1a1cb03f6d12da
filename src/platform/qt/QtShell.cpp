/*
 * Opens documents and display settings through the Linux desktop. openDocument turns a local path
 * into a file URL and hands it to the desktop's URL handler from a lambda run by runOnGuiThread.
 * The lambda writes `opened` through a reference, so the result is whatever it had set by the time
 * runOnGuiThread returned. startDisplaySettings tries a fixed list of display-settings programs
 * and starts the first one it can.
 */
#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include "platform/qt/GuiThread.h"

namespace oriel {

bool QtShell::openDocument(const std::string& path) {
    bool opened = false;
    runOnGuiThread([&] {
        opened = QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    });
    return opened;
}

// Tries the programs in table order and stops at the first one that is found and starts; returns
// false when none of them does.
bool QtShell::startDisplaySettings() {
    // The display settings of the common Linux desktops, in order of likelihood.
    struct Program {
        const char* name;
        QStringList arguments;
    };
    const Program programs[] = {
        {"gnome-control-center", {"display"}},
        {"systemsettings", {"kcm_kscreen"}},
        {"xfce4-display-settings", {}},
        {"cinnamon-settings", {"display"}},
        {"mate-display-properties", {}},
        {"lxrandr", {}},
        {"arandr", {}},
    };
    for (const auto& program : programs) {
        const QString executable = QStandardPaths::findExecutable(program.name);
        // findExecutable gives an empty string for a program that is not on the search path, so
        // that program is skipped without an attempt to start it.
        if (!executable.isEmpty() && QProcess::startDetached(executable, program.arguments)) return true;
    }
    return false;
}

}  // namespace oriel
