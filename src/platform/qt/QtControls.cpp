#include "platform/qt/QtControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cassert>

#include "platform/qt/ControlWidgets.h"
#include "platform/qt/GuiThread.h"
#include "platform/qt/Latin1.h"

namespace oriel {

namespace {

/// A stand-in for a widget that is gone or an identifier the dialog does not have, so that a
/// caller's bug (asserted in debug builds) never crashes a fitter's session.
QWidget& missingWidget() {
    static QWidget* none = new QWidget;
    return *none;
}

}  // namespace

void QtControls::addControl(int id, QWidget* widget) { widgets_.insert(id, widget); }

void QtControls::addMenuItem(int id, QAction* action) {
    actions_.insert(id, action);
    // A ticked item keeps its tick until the program changes it, whatever a click does.
    QObject::connect(action, &QAction::triggered, action, [this, id, action] {
        // Restores the tick from ticks_, undoing the toggle Qt applied to a checkable item, before
        // the handler runs; an item never ticked reads false.
        action->setChecked(ticks_.value(id, false));
        dispatch(id, NOTIFY_CLICKED);
    });
}

QWidget& QtControls::widget(int id) {
    QWidget* found = widgets_.value(id);
    assert(found != nullptr && "no control with this identifier");
    return found != nullptr ? *found : missingWidget();
}

QAction& QtControls::action(int id) {
    QAction* found = actions_.value(id);
    assert(found != nullptr && "no menu item with this identifier");
    static QAction none;
    return found != nullptr ? *found : none;
}

void QtControls::move(int id, const Rect& rect) {
    runOnGuiThread([&] { placeControlWidget(widget(id), rect); });
}

void QtControls::show(int id, bool visible) {
    runOnGuiThread([&] { widget(id).setVisible(visible); });
}

void QtControls::enable(int id, bool enabled) {
    runOnGuiThread([&] { widget(id).setEnabled(enabled); });
}

void QtControls::setText(int id, const std::string& text) {
    runOnGuiThread([&] {
        QWidget& target = widget(id);
        const QString value = toQString(text);
        // Widgets are tried in this order and other types are ignored; a combo box selects the
        // item whose text matches exactly, or nothing when findText() returns -1.
        if (auto* edit = qobject_cast<QLineEdit*>(&target)) edit->setText(value);
        else if (auto* label = qobject_cast<QLabel*>(&target)) label->setText(value);
        else if (auto* button = qobject_cast<QAbstractButton*>(&target)) button->setText(value);
        else if (auto* group = qobject_cast<QGroupBox*>(&target)) group->setTitle(value);
        else if (auto* combo = qobject_cast<QComboBox*>(&target)) combo->setCurrentIndex(combo->findText(value));
    });
}

std::string QtControls::text(int id) {
    std::string text;
    runOnGuiThread([&] {
        QWidget& target = widget(id);
        // Stays empty for a widget of any other type, which then yields an empty string.
        QString value;
        if (auto* edit = qobject_cast<QLineEdit*>(&target)) value = edit->text();
        else if (auto* label = qobject_cast<QLabel*>(&target)) value = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(&target)) value = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(&target)) value = group->title();
        else if (auto* combo = qobject_cast<QComboBox*>(&target)) value = combo->currentText();
        text = fromQString(value);
    });
    return text;
}

void QtControls::clearItems(int id) {
    runOnGuiThread([&] {
        if (auto* combo = qobject_cast<QComboBox*>(&widget(id))) combo->clear();
    });
}

void QtControls::addItem(int id, const std::string& text) {
    runOnGuiThread([&] {
        if (auto* combo = qobject_cast<QComboBox*>(&widget(id))) {
            // Example: an empty list has index -1; addItem() would make it 0, and restoring -1
            // keeps it unselected.
            const int selected = combo->currentIndex();
            combo->addItem(toQString(text));
            // Adding to an empty list would select the item; the list keeps its selection.
            combo->setCurrentIndex(selected);
        }
    });
}

void QtControls::selectItem(int id, int index) {
    runOnGuiThread([&] {
        if (auto* combo = qobject_cast<QComboBox*>(&widget(id))) {
            // An index out of range, such as -1 or count(), clears the selection.
            combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
        }
    });
}

int QtControls::selectedItem(int id) {
    int selected = -1;
    runOnGuiThread([&] {
        // Stays -1 for a widget that is not a combo box or has nothing selected.
        if (auto* combo = qobject_cast<QComboBox*>(&widget(id))) selected = combo->currentIndex();
    });
    return selected;
}

void QtControls::setChecked(int id, bool checked) {
    runOnGuiThread([&] {
        if (auto* button = qobject_cast<QAbstractButton*>(&widget(id))) {
            // Radio buttons of one group may all be cleared, as the dialog's buttons can be.
            const bool exclusive = button->autoExclusive();
            button->setAutoExclusive(false);
            // Any button is made checkable first so that the state can be set on it.
            button->setCheckable(true);
            button->setChecked(checked);
            button->setAutoExclusive(exclusive);
        }
    });
}

bool QtControls::isChecked(int id) {
    bool checked = false;
    runOnGuiThread([&] {
        if (auto* button = qobject_cast<QAbstractButton*>(&widget(id))) checked = button->isChecked();
    });
    return checked;
}

void QtControls::setFocus(int id) {
    runOnGuiThread([&] { widget(id).setFocus(Qt::OtherFocusReason); });
}

int QtControls::focusedControl() {
    int id = 0;
    runOnGuiThread([&] {
        // The edit inside a combo box answers for the combo box.
        for (QWidget* w = QApplication::focusWidget(); w != nullptr && id == 0; w = w->parentWidget()) {
            const QVariant property = w->property(kControlIdProperty);
            // A widget counts only if its identifier property maps back to this same widget; 0 is
            // returned when no focused widget or ancestor qualifies.
            if (property.isValid() && widgets_.value(property.toInt()) == w) id = property.toInt();
        }
    });
    return id;
}

void QtControls::setMenuItemEnabled(int id, bool enabled) {
    runOnGuiThread([&] { action(id).setEnabled(enabled); });
}

void QtControls::setMenuItemChecked(int id, bool checked) {
    runOnGuiThread([&] {
        // The tick is recorded so that a later click on the item, handled in addMenuItem(),
        // restores it.
        ticks_.insert(id, checked);
        QAction& item = action(id);
        // Only a ticked item is checkable, so that the others show no empty tick box.
        item.setCheckable(checked);
        item.setChecked(checked);
    });
}

void QtControls::setCommandHandler(CommandHandler handler) {
    std::lock_guard lock(handlerMutex_);
    handler_ = std::move(handler);
}

void QtControls::dispatch(int id, int notification) {
    CommandHandler handler;
    {
        std::lock_guard lock(handlerMutex_);
        // The handler is copied under the lock and called outside it, so it may replace the
        // handler without deadlocking, and a concurrent replacement does not touch the running
        // copy.
        handler = handler_;
    }
    if (handler) handler(id, notification);
}

}  // namespace oriel
