// The main dialog's controls and menu items as an in-memory table, for tests of the view, the
// editors and the workflow.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Controls.h"

namespace oriel::fakes {

struct ControlState {
    ControlKind kind = ControlKind::StaticText;
    Rect rect;
    bool visible = true;
    bool enabled = true;
    std::string text;
    std::vector<std::string> items;
    int selected = -1;
    bool checked = false;
};

struct MenuItemState {
    bool enabled = true;
    bool checked = false;
};

/// Starts as the dialog and menu templates describe them. An identifier the dialog does not
/// have throws std::out_of_range, so that a test sees the caller's bug.
class MemoryControls final : public Controls {
public:
    MemoryControls();

    void move(int id, const Rect& rect) override;
    void show(int id, bool visible) override;
    void enable(int id, bool enabled) override;
    void setText(int id, const std::string& text) override;
    std::string text(int id) override;
    void clearItems(int id) override;
    void addItem(int id, const std::string& text) override;
    void selectItem(int id, int index) override;
    int selectedItem(int id) override;
    void setChecked(int id, bool checked) override;
    bool isChecked(int id) override;
    void setFocus(int id) override;
    int focusedControl() override;
    void setMenuItemEnabled(int id, bool enabled) override;
    void setMenuItemChecked(int id, bool checked) override;
    void setCommandHandler(CommandHandler handler) override;

    ControlState control(int id) const;
    MenuItemState menuItem(int id) const;
    bool isVisible(int id) const { return control(id).visible; }
    bool isEnabled(int id) const { return control(id).enabled; }
    bool menuItemEnabled(int id) const { return menuItem(id).enabled; }

    /// Delivers a command to the handler, as the fitter's action in the window would.
    void command(int id, int notification);

private:
    ControlState& at(int id);

    mutable std::mutex mutex_;
    std::map<int, ControlState> controls_;
    std::map<int, MenuItemState> menuItems_;
    int focused_ = 0;
    CommandHandler handler_;
};

}  // namespace oriel::fakes
