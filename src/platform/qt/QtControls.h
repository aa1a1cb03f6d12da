// The main dialog's controls and menu items as Qt widgets and actions, reached from any thread.
#pragma once

#include <QAction>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <mutex>

#include "platform/Controls.h"

namespace oriel {

/// Every operation runs on the user-interface thread; a worker thread waits until it has.
class QtControls final : public Controls {
public:
    /// Adds one control's widget or one menu item's action (user-interface thread, at start).
    void addControl(int id, QWidget* widget);
    void addMenuItem(int id, QAction* action);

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

    /// User-interface thread: a command from a control or menu item, passed to the handler.
    void dispatch(int id, int notification);

private:
    QWidget& widget(int id);
    QAction& action(int id);

    QHash<int, QPointer<QWidget>> widgets_;
    QHash<int, QPointer<QAction>> actions_;
    QHash<int, bool> ticks_;
    std::mutex handlerMutex_;
    CommandHandler handler_;
};

}  // namespace oriel
