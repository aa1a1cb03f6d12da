/*
 * Keeps the main dialog's controls and menu items as maps keyed by identifier, filled from the
 * dialog and menu templates at construction. Each Controls call locks one mutex, looks the
 * identifier up through at(), which throws std::out_of_range for an unknown one, and reads or
 * changes that entry. Tests read copies back through control() and menuItem(). command() passes a
 * notification to the registered handler, which may call back into these methods.
 */
#include "fakes/MemoryControls.h"

#include <stdexcept>

#include "resources/MainDialogTemplate.h"
#include "resources/MainMenuTemplate.h"

namespace oriel::fakes {

// A template control starts enabled, unchecked and with no selection, which are the ControlState
// defaults. Only its kind, place, visibility, caption and list items come from the template, and a
// repeated identifier keeps the last definition.
MemoryControls::MemoryControls() {
    for (const ControlDefinition& definition : mainDialogControls()) {
        ControlState state;
        state.kind = definition.kind;
        state.rect = definition.rect;
        state.visible = definition.visible;
        state.text = definition.caption;
        state.items = definition.items;
        controls_[definition.id] = state;
    }
    // Menu items start enabled and unchecked whatever the template says.
    for (const MenuItemDefinition& item : mainMenuItems()) menuItems_[item.id] = {};
}

// Takes no lock itself, so every caller must already hold mutex_.
ControlState& MemoryControls::at(int id) {
    const auto it = controls_.find(id);
    if (it == controls_.end()) throw std::out_of_range("no control " + std::to_string(id));
    return it->second;
}

void MemoryControls::move(int id, const Rect& rect) {
    std::lock_guard lock(mutex_);
    at(id).rect = rect;
}

void MemoryControls::show(int id, bool visible) {
    std::lock_guard lock(mutex_);
    at(id).visible = visible;
}

void MemoryControls::enable(int id, bool enabled) {
    std::lock_guard lock(mutex_);
    at(id).enabled = enabled;
}

void MemoryControls::setText(int id, const std::string& text) {
    std::lock_guard lock(mutex_);
    at(id).text = text;
}

std::string MemoryControls::text(int id) {
    std::lock_guard lock(mutex_);
    return at(id).text;
}

void MemoryControls::clearItems(int id) {
    std::lock_guard lock(mutex_);
    ControlState& state = at(id);
    state.items.clear();
    // The old index would point past the now empty list, so the selection is cleared too.
    state.selected = -1;
}

void MemoryControls::addItem(int id, const std::string& text) {
    std::lock_guard lock(mutex_);
    at(id).items.push_back(text);
}

void MemoryControls::selectItem(int id, int index) {
    std::lock_guard lock(mutex_);
    ControlState& state = at(id);
    // An index outside the list clears the selection rather than keeping a stale one: with 3
    // items, both 3 and -2 give -1.
    state.selected = index >= 0 && index < static_cast<int>(state.items.size()) ? index : -1;
}

int MemoryControls::selectedItem(int id) {
    std::lock_guard lock(mutex_);
    return at(id).selected;
}

void MemoryControls::setChecked(int id, bool checked) {
    std::lock_guard lock(mutex_);
    at(id).checked = checked;
}

bool MemoryControls::isChecked(int id) {
    std::lock_guard lock(mutex_);
    return at(id).checked;
}

void MemoryControls::setFocus(int id) {
    std::lock_guard lock(mutex_);
    // Looked up only so that an unknown identifier throws before focus moves. focused_ stays 0
    // until the first call.
    at(id);
    focused_ = id;
}

int MemoryControls::focusedControl() {
    std::lock_guard lock(mutex_);
    return focused_;
}

void MemoryControls::setMenuItemEnabled(int id, bool enabled) {
    std::lock_guard lock(mutex_);
    // std::map::at throws std::out_of_range for a menu identifier the template lacked, as at()
    // does for controls.
    menuItems_.at(id).enabled = enabled;
}

void MemoryControls::setMenuItemChecked(int id, bool checked) {
    std::lock_guard lock(mutex_);
    menuItems_.at(id).checked = checked;
}

void MemoryControls::setCommandHandler(CommandHandler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

ControlState MemoryControls::control(int id) const {
    std::lock_guard lock(mutex_);
    const auto it = controls_.find(id);
    if (it == controls_.end()) throw std::out_of_range("no control " + std::to_string(id));
    return it->second;
}

MenuItemState MemoryControls::menuItem(int id) const {
    std::lock_guard lock(mutex_);
    return menuItems_.at(id);
}

void MemoryControls::command(int id, int notification) {
    // Copied under the lock so that a setCommandHandler on another thread during the call cannot
    // destroy the function being run.
    CommandHandler handler;
    {
        std::lock_guard lock(mutex_);
        handler = handler_;
    }
    // Called without the lock: the handler works on the controls.
    if (handler) handler(id, notification);
}

}  // namespace oriel::fakes
