#include "platform/qt/ControlWidgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>

#include "platform/qt/Latin1.h"
#include "platform/qt/QtResources.h"

namespace oriel {

namespace {

constexpr int kSmallestFontPixels = 8;

/// The font, made smaller where a word of `text` would not fit `width` (narrow buttons and
/// labels on small screens), so that no word is cut.
QFont fittingFont(const QFont& font, const QString& text, int width) {
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QFont fitted = font;
    for (int pixels = font.pixelSize(); pixels >= kSmallestFontPixels; --pixels) {
        fitted.setPixelSize(pixels);
        const QFontMetrics metrics(fitted);
        const bool fits = std::all_of(words.begin(), words.end(),
                                      [&](const QString& word) { return metrics.horizontalAdvance(word) <= width; });
        if (fits) break;
    }
    return fitted;
}

/// A push button whose caption breaks at "\n" and wraps at word ends, centred, as the
/// dialog's multi-line buttons do ("Sensor\nClearance\n(SKIPPED)").
class CaptionButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 0, -2, 0);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.setFont(fittingFont(font(), caption, area.width()));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
    }
};

/// A static text that draws itself smaller where a word would not fit its width.
class FittingLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        const QRect area = contentsRect();
        const QFont fitted = fittingFont(font(), text(), area.width());
        if (fitted.pixelSize() == font().pixelSize()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.setFont(fitted);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(area, static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), text());
    }
};

/// An edit that reports losing the focus, as the editors expect.
class NotifyingLineEdit final : public QLineEdit {
public:
    NotifyingLineEdit(int id, NotificationSink notify, QWidget* parent)
        : QLineEdit(parent), id_(id), notify_(std::move(notify)) {}

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        notify_(id_, NOTIFY_KILL_FOCUS);
    }

private:
    int id_;
    NotificationSink notify_;
};

/// A drop-down list that reports closing; the report comes after the chosen item is current.
/// It is as wide as it was placed, or wider where its longest item would not fit (a narrow
/// list on a small screen), so that no item is cut.
class NotifyingComboBox final : public QComboBox {
public:
    NotifyingComboBox(int id, NotificationSink notify, QWidget* parent)
        : QComboBox(parent), id_(id), notify_(std::move(notify)) {
        QAbstractItemModel* items = model();
        connect(items, &QAbstractItemModel::rowsInserted, this, &NotifyingComboBox::fitWidth);
        connect(items, &QAbstractItemModel::rowsRemoved, this, &NotifyingComboBox::fitWidth);
        connect(items, &QAbstractItemModel::modelReset, this, &NotifyingComboBox::fitWidth);
        connect(items, &QAbstractItemModel::dataChanged, this, &NotifyingComboBox::fitWidth);
    }

    void hidePopup() override {
        QComboBox::hidePopup();
        QTimer::singleShot(0, this, [this] { notify_(id_, NOTIFY_CLOSE_UP); });
    }

    /// Places the closed list; its width may grow to fit the items.
    void place(const QRect& closed) {
        placedWidth_ = closed.width();
        setGeometry(closed);
        fitWidth();
    }

protected:
    void changeEvent(QEvent* event) override {
        QComboBox::changeEvent(event);
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) fitWidth();
    }

private:
    /// The width that shows the longest item whole, with the frame and the arrow.
    int widthForItems() const {
        int longest = 0;
        for (int i = 0; i < count(); ++i) longest = std::max(longest, fontMetrics().horizontalAdvance(itemText(i)));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(longest, fontMetrics().height()), this).width();
    }

    void fitWidth() {
        if (placedWidth_ < 0) return;
        const int width = std::max(placedWidth_, widthForItems());
        if (width != this->width()) resize(width, height());
    }

    int id_;
    NotificationSink notify_;
    int placedWidth_ = -1;  // until placed, the list keeps the size it was given
};

QWidget* makeWidget(const ControlDefinition& d, QWidget* parent, const NotificationSink& notify) {
    const QString caption = toQString(d.caption);
    const int id = d.id;
    switch (d.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* button = new CaptionButton(caption, parent);
            button->setAutoDefault(false);
            QObject::connect(button, &QPushButton::clicked, button, [notify, id] { notify(id, NOTIFY_CLICKED); });
            return button;
        }
        case ControlKind::Edit: {
            auto* edit = new NotifyingLineEdit(id, notify, parent);
            QObject::connect(edit, &QLineEdit::textChanged, edit, [notify, id] { notify(id, NOTIFY_UPDATE); });
            return edit;
        }
        case ControlKind::DropDownList: {
            auto* combo = new NotifyingComboBox(id, notify, parent);
            for (const std::string& item : d.items) combo->addItem(toQString(item));
            combo->setCurrentIndex(-1);
            QObject::connect(combo, &QComboBox::activated, combo,
                             [notify, id] { notify(id, NOTIFY_SELECTION_CHANGE); });
            return combo;
        }
        case ControlKind::StaticText: {
            auto* label = new FittingLabel(caption, parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            return label;
        }
        case ControlKind::BorderedStaticText: {
            auto* label = new QLabel(caption, parent);
            label->setAlignment(Qt::AlignCenter);
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            return label;
        }
        case ControlKind::GroupBox: return new QGroupBox(caption, parent);
        case ControlKind::RadioButton: {
            auto* radio = new QRadioButton(caption, parent);
            QObject::connect(radio, &QRadioButton::clicked, radio, [notify, id] { notify(id, NOTIFY_CLICKED); });
            return radio;
        }
        case ControlKind::Picture: {
            auto* picture = new QLabel(parent);
            picture->setPixmap(QPixmap::fromImage(resourceImage(d.imageId)));
            picture->setScaledContents(true);
            return picture;
        }
    }
    return new QWidget(parent);
}

}  // namespace

QWidget* makeControlWidget(const ControlDefinition& definition, QWidget* parent, const NotificationSink& notify) {
    QWidget* widget = makeWidget(definition, parent, notify);
    widget->setObjectName(QStringLiteral("control%1").arg(definition.id));
    widget->setProperty(kControlIdProperty, definition.id);
    placeControlWidget(*widget, definition.rect);
    widget->setVisible(definition.visible);
    // Group boxes lie under the controls they frame.
    if (definition.kind == ControlKind::GroupBox) widget->lower();
    return widget;
}

void placeControlWidget(QWidget& widget, const Rect& rect) {
    auto* combo = qobject_cast<QComboBox*>(&widget);
    if (combo == nullptr) {
        widget.setGeometry(rect.x, rect.y, rect.width, rect.height);
        return;
    }
    const int closed = std::min(rect.height, kClosedComboHeight);
    if (auto* list = dynamic_cast<NotifyingComboBox*>(combo)) {
        list->place(QRect(rect.x, rect.y, rect.width, closed));
    } else {
        widget.setGeometry(rect.x, rect.y, rect.width, closed);
    }
    const int itemHeight = std::max(1, combo->view()->sizeHintForRow(0) > 0 ? combo->view()->sizeHintForRow(0)
                                                                             : combo->fontMetrics().height() + 4);
    combo->setMaxVisibleItems(std::max(1, (rect.height - closed) / itemHeight));
}

}  // namespace oriel
