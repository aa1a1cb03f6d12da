/*
 * Builds a dialog with a logo over two stacked buttons, and records which button was chosen. Each
 * button's clicked signal goes through choose, which stores the choice and then accepts, so a
 * caller reads choice() once the dialog has closed. Closing with the caption button leaves the
 * default Closed. keyPressEvent finds the Open Existing button by its object name and makes Escape
 * press it, instead of QDialog's usual rejection.
 */
#include "platform/qt/WelcomeDialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace oriel {

WelcomeDialog::WelcomeDialog(const QString& caption, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    // No help button; the caption's close button ends the program.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size is fixed, so the layout below only places widgets inside 374 x 306 pixels and never
    // grows the window.
    setFixedSize(374, 306);  // the dialog's 249 x 188 units at the standard dialog font
    move(480, 80);

    auto* logo = new QLabel(this);
    logo->setObjectName("logo131");
    // A missing resource leaves the label without an image, and the dialog still opens.
    logo->setPixmap(QPixmap(":/png/131.png"));
    logo->setAlignment(Qt::AlignCenter);

    auto* newInstallation = new QPushButton("New Installation", this);
    // The object name is how keyPressEvent finds this kind of button again through findChild.
    newInstallation->setObjectName(kNewInstallationButton);
    newInstallation->setMinimumHeight(40);
    // As the default button it is the one pressed by Enter.
    newInstallation->setDefault(true);
    auto* openExisting = new QPushButton("Open Existing Installation", this);
    openExisting->setObjectName(kOpenExistingButton);
    openExisting->setMinimumHeight(40);

    connect(newInstallation, &QPushButton::clicked, this,
            [this] { choose(WelcomeChoice::NewInstallation); });
    connect(openExisting, &QPushButton::clicked, this,
            [this] { choose(WelcomeChoice::OpenExistingInstallation); });

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(newInstallation);
    buttons->addWidget(openExisting);
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    // The buttons sit between two stretches, which keeps them centred horizontally.
    centred->addLayout(buttons, 3);
    centred->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    // Stretch 1 gives the logo the spare vertical space, which keeps the buttons at the bottom.
    layout->addWidget(logo, 1);
    layout->addSpacing(12);
    layout->addLayout(centred);
}

void WelcomeDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // If no button with that name is found, Escape is still accepted and does nothing.
        if (auto* openExisting = findChild<QPushButton*>(kOpenExistingButton)) openExisting->click();
        event->accept();
        return;
    }
    // All other keys, Enter among them, keep QDialog's handling.
    QDialog::keyPressEvent(event);
}

void WelcomeDialog::choose(WelcomeChoice choice) {
    // Stored before accept so the choice is already set when accept closes the dialog.
    choice_ = choice;
    accept();
}

}  // namespace oriel
