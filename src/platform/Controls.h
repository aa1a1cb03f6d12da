// The controls of the main dialog and the items of its menu, addressed by their resource numbers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace oriel {

/// What a control of the main dialog is; the platform makes the matching widget.
enum class ControlKind {
    PushButton,
    DefaultPushButton,   ///< takes the ENTER key; never drawn
    Edit,
    DropDownList,        ///< a combo box whose items are chosen, not typed
    StaticText,
    BorderedStaticText,  ///< centred, with a thin border
    GroupBox,
    RadioButton,
    Picture,             ///< shows the PNG image named by `imageId`
};

/// One control of the dialog template: where it starts and what it shows.
struct ControlDefinition {
    int id = 0;
    ControlKind kind = ControlKind::StaticText;
    std::string caption;
    bool visible = true;
    Rect rect;                       ///< placement before the layout places it
    std::vector<std::string> items;  ///< initial items of a drop-down list
    int imageId = 0;                 ///< the image of a Picture
};

/// One item of the main menu.
struct MenuItemDefinition {
    int id = 0;
    std::string caption;
    std::string menu;  ///< the title of the menu that holds it
    bool separatorBefore = false;
};

/// Notification codes that come with a control's command, numbered as the dialog's
/// procedure expects them.
enum ControlNotification : int {
    NOTIFY_CLICKED = 0,           ///< a button, radio button or menu item was pressed
    NOTIFY_SELECTION_CHANGE = 1,  ///< the fitter chose another item of a drop-down list
    NOTIFY_CLOSE_UP = 8,          ///< a drop-down list closed
    NOTIFY_KILL_FOCUS = 0x200,    ///< an edit lost the keyboard focus
    NOTIFY_UPDATE = 0x400,        ///< an edit's text changed
};

/// Receives every command of the dialog and its menu on the user-interface thread.
using CommandHandler = std::function<void(int id, int notification)>;

/// Every operation may be called from any thread; it takes effect on the user-interface
/// thread before it returns. Unknown identifiers are a caller's bug.
class Controls {
public:
    virtual ~Controls() = default;

    virtual void move(int id, const Rect& rect) = 0;
    virtual void show(int id, bool visible) = 0;
    virtual void enable(int id, bool enabled) = 0;
    virtual void setText(int id, const std::string& text) = 0;
    virtual std::string text(int id) = 0;

    /// Drop-down lists: items and the selected item (-1: none).
    virtual void clearItems(int id) = 0;
    virtual void addItem(int id, const std::string& text) = 0;
    /// An index outside the items selects nothing.
    virtual void selectItem(int id, int index) = 0;
    virtual int selectedItem(int id) = 0;

    /// Radio buttons.
    virtual void setChecked(int id, bool checked) = 0;
    virtual bool isChecked(int id) = 0;

    virtual void setFocus(int id) = 0;
    /// The control that has the keyboard focus; 0 when it is none of the dialog's.
    virtual int focusedControl() = 0;

    /// Menu items: enabled, or disabled and greyed; ticked or not.
    virtual void setMenuItemEnabled(int id, bool enabled) = 0;
    virtual void setMenuItemChecked(int id, bool checked) = 0;

    /// Replaces the receiver of the dialog's commands.
    virtual void setCommandHandler(CommandHandler handler) = 0;
};

}  // namespace oriel
