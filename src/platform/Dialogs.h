// Message boxes, file dialogs and the program's own small dialogs.
#pragma once

#include <optional>
#include <string>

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
};

}  // namespace oriel
