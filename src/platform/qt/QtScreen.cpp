/*
 * Reports the primary screen's size from Qt, or a default ScreenSize when there is no primary
 * screen.
 */
#include "platform/qt/QtScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace oriel {

ScreenSize QtScreen::size() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const QSize pixels = screen->size();
    return {pixels.width(), pixels.height()};
}

}  // namespace oriel
