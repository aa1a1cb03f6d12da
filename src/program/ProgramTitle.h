// The software version and the names the program shows for itself.
#pragma once

#include <string>

namespace oriel {

inline constexpr const char* kSoftwareVersion = "1.3.1";

/// The registered-trademark sign as one 8-bit character (Windows-1252 and Latin-1 agree).
inline constexpr char kRegisteredSign = static_cast<char>(174);

/// "Oriel®Vantage": the caption of the welcome dialog and the main window.
inline std::string programCaption() { return std::string("Oriel") + kRegisteredSign + "Vantage"; }

/// "Oriel® Vantage  1.3.1": the title line of the main window and the About dialog.
inline std::string programTitleLine() {
    return std::string("Oriel") + kRegisteredSign + " Vantage  " + kSoftwareVersion;
}

}  // namespace oriel
