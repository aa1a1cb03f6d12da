// The artwork built into the program: PNG images by resource number, window icons.
#pragma once

#include <QIcon>
#include <QImage>

namespace oriel {

/// Registers the built-in resources; call once before any image is used.
void initialiseQtResources();

/// The PNG image of a resource number (":/png/<id>.png"); a null image when there is none.
QImage resourceImage(int id);

/// The window icon: resource 107, with 108 as its small size.
QIcon programIcon();

}  // namespace oriel
