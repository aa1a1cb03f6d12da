/*
 * Registers the compiled-in resource file once, and loads images and the window icon from it by
 * resource path.
 */
#include "platform/qt/QtResources.h"

#include <QDir>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initialiseResourcesOnce() { Q_INIT_RESOURCE(resources); }

namespace oriel {

void initialiseQtResources() {
    // A function-local static runs the registration at most once, even with several threads
    // calling.
    static const bool done = [] {
        initialiseResourcesOnce();
        return true;
    }();
    (void)done;
}

QImage resourceImage(int id) {
    return QImage(QStringLiteral(":/png/%1.png").arg(id));
}

QIcon programIcon() {
    QIcon icon(":/icons/107.png");
    icon.addFile(":/icons/108.png");
    return icon;
}

}  // namespace oriel
