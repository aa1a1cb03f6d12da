// Message boxes, file dialogs and the program's own small dialogs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace oriel {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageIcon { None, Information, Warning, Question, Error };
enum class MessageResult { Ok, Cancel, Yes, No };

/// A message box. Texts are 8-bit; each byte is one character (174 is the registered sign).
struct MessageBoxRequest {
    std::string caption;
    std::string text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    int defaultButton = 0;  ///< 0 = the first button (OK or Yes), 1 = the second (Cancel or No)
};

/// An open or save dialog for one file type.
struct FileDialogRequest {
    bool save = false;          ///< save dialog (asks before overwriting) or open dialog (file must exist)
    std::string filterName;     ///< e.g. "Navrel Vehicle files (*.nvc)"
    std::string pattern;        ///< e.g. "*.nvc"
    std::string initialFolder;  ///< folder shown first
};

/// One step of the About dialog's animation, in pixels of the dialog's client area.
struct AboutAnimationFrame {
    std::optional<Rect> clear;  ///< filled with the background colour first
    Rect vehicle;               ///< the vehicle side view, scaled into this rectangle
    Rect frontWheel, rearWheel; ///< the wheel image, scaled into these rectangles
    int waitAfterMs = 0;
};

/// The About dialog: the title line and a short animation that ends with the company name.
struct AboutDialogContent {
    std::string titleLine;
    std::vector<AboutAnimationFrame> animation;
    Rect nameBackground;        ///< cleared before the name is drawn
    std::string name;                ///< drawn in blue after the last frame
    int nameX = 0, nameY = 0;
    int namePixelSize = 12;          ///< font size of the name, in pixels
    int finalWaitMs = 0;
    std::function<void()> openVersionHistory;  ///< "Version Info..." and the Escape key
};

/// The ECU details dialog: the recorded ECU's serial number, firmware version and start count.
struct EcuDetailsContent {
    std::string caption;
    std::string details;       ///< several lines with tabs, shown in red
    std::string versionLine;   ///< "Configuration Software Version: ..."
    std::function<void()> openVersionHistory;  ///< the Escape key
};

/// What the fitter chose in the welcome dialog.
enum class WelcomeChoice { NewInstallation, OpenExistingInstallation, Closed };

/// Every dialog runs modally and returns when it is closed. May be called from any thread:
/// an implementation shows it on the user-interface thread while the caller waits.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MessageResult showMessageBox(const MessageBoxRequest& request) = 0;
    /// The chosen path, or nothing when the fitter cancelled.
    virtual std::optional<std::string> chooseFile(const FileDialogRequest& request) = 0;
    /// The welcome dialog with its two buttons; `caption` is its title.
    virtual WelcomeChoice runWelcomeDialog(const std::string& caption) = 0;
    virtual void runAboutDialog(const AboutDialogContent& content) = 0;
    virtual void runEcuDetailsDialog(const EcuDetailsContent& content) = 0;
};

}  // namespace oriel
