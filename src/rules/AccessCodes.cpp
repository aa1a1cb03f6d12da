/*
 * Turns a typed text into one of the two access codes or none, and applies the mode the code
 * selects. The mode is applied by setting the view's engineering flag, showing a status message
 * and enabling or greying "Send Firmware".
 */
#include "rules/AccessCodes.h"

#include "resources/ControlIds.h"

namespace oriel {

// Only the whole text matches: blanks around it, other letter case or extra characters all give
// None.
AccessCode accessCodeOf(std::string_view text) {
    if (text == kEngineeringCode) return AccessCode::Engineering;
    if (text == kStandardCode) return AccessCode::Standard;
    return AccessCode::None;
}

AccessCode applyAccessCode(std::string_view text, StatusView& status, EditorView& view, Controls& controls) {
    const AccessCode code = accessCodeOf(text);
    switch (code) {
        case AccessCode::Engineering:
            view.SetEngineeringMode(true);
            status.ShowStatusMessage(false, "Engineering mode active.");
            controls.setMenuItemEnabled(menu_item::SendFirmware, true);
            break;
        case AccessCode::Standard:
            view.SetEngineeringMode(false);
            status.ShowStatusMessage(false, "Standard mode active.");
            controls.setMenuItemEnabled(menu_item::SendFirmware, false);
            break;
        // Text that is no code clears the message area but leaves the engineering flag and the
        // menu item as they were.
        case AccessCode::None:
            status.ShowStatusMessage(false, "");
            break;
    }
    return code;
}

}  // namespace oriel
