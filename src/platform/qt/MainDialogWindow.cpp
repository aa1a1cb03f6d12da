#include "platform/qt/MainDialogWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

#include "platform/qt/ControlWidgets.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtControls.h"
#include "resources/MainDialogTemplate.h"
#include "resources/MainMenuTemplate.h"

namespace oriel {

namespace {

/// The hidden default button whose command the ENTER key gives.
constexpr int kEnterCommand = 32777;

/// Shows the drawing surface; the controls are its children and lie above it.
class ClientArea final : public QWidget {
public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) {}
    void setCanvas(QtCanvas* canvas) { canvas_ = canvas; }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (canvas_ == nullptr) return;
        QPainter painter(this);
        canvas_->paint(painter, event->rect());
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (canvas_ != nullptr) canvas_->coverSize(size());
    }

private:
    QtCanvas* canvas_ = nullptr;
};

/// The dialog font: a plain sans serif of 11 pixels, for which the template's fixed places
/// were made.
QFont dialogFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

/// The Fusion style, made once and owned by the application, which outlives every window
/// (a widget does not own the style it is given).
QStyle* fixedStyle() {
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        if (style) style->setParent(QCoreApplication::instance());
    }
    return style.data();
}

/// One style on every desktop, so that the fixed places fit the widgets everywhere.
void useFixedStyle(QWidget& root, QStyle* style) {
    if (style == nullptr) return;
    root.setStyle(style);
    for (QWidget* child : root.findChildren<QWidget*>()) child->setStyle(style);
}

}  // namespace

MainDialogWindow::MainDialogWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("mainDialog106");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* client = new ClientArea(this);
    client_ = client;
    client_->setObjectName("clientArea");
    client_->setFont(dialogFont());
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    client_->setPalette(palette);

    canvas_ = std::make_unique<QtCanvas>(*client_);
    controls_ = std::make_unique<QtControls>();
    client->setCanvas(canvas_.get());

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName("menu109");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(client_);

    buildMenu();
    buildControls();
    useFixedStyle(*this, fixedStyle());
}

MainDialogWindow::~MainDialogWindow() = default;

void MainDialogWindow::buildMenu() {
    QHash<QString, QMenu*> menus;
    for (const MenuItemDefinition& item : mainMenuItems()) {
        const QString title = toQString(item.menu);
        QMenu*& menu = menus[title];
        if (menu == nullptr) {
            menu = menuBar_->addMenu(title);
            menu->setObjectName(QStringLiteral("menu") + title);
        }
        if (item.separatorBefore) menu->addSeparator();
        QAction* action = menu->addAction(toQString(item.caption));
        action->setObjectName(QStringLiteral("menuItem%1").arg(item.id));
        controls_->addMenuItem(item.id, action);
    }
}

void MainDialogWindow::buildControls() {
    QtControls* controls = controls_.get();
    const NotificationSink notify = [controls](int id, int notification) { controls->dispatch(id, notification); };
    for (const ControlDefinition& definition : mainDialogControls()) {
        controls_->addControl(definition.id, makeControlWidget(definition, client_, notify));
    }
}

void MainDialogWindow::fillScreen(int screenWidth, int screenHeight) {
    move(0, 0);
    resize(screenWidth, static_cast<int>(screenHeight * 0.95));
    // The client area is not laid out before the window shows; the screen covers it.
    canvas_->coverSize(QSize(screenWidth, screenHeight));
}

Controls& MainDialogWindow::controls() { return *controls_; }
Canvas& MainDialogWindow::canvas() { return *canvas_; }
QtCanvas& MainDialogWindow::surface() { return *canvas_; }
QWidget& MainDialogWindow::clientArea() { return *client_; }

void MainDialogWindow::setPaintSequence(std::function<void()> paintSequence) {
    canvas_->setPaintSequence(std::move(paintSequence));
}

void MainDialogWindow::setCloseRequestHandler(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }

void MainDialogWindow::reject() {
    // The caption's close button arrives here; the workflow decides whether to close.
    if (!mayClose_ || mayClose_()) QDialog::reject();
}

void MainDialogWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            // The dialog has no cancel command: Escape does nothing.
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
                button->click();
            } else {
                controls_->dispatch(kEnterCommand, NOTIFY_CLICKED);
            }
            event->accept();
            return;
        default: QDialog::keyPressEvent(event);
    }
}

void MainDialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    canvas_->coverSize(client_->size());
    canvas_->invalidate();
}

}  // namespace oriel
