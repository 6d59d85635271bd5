// SPDX-License-Identifier: MIT
#include "QtHelpViewer.h"

#include "HelpWindow.h"

#include <QApplication>
#include <QScreen>

QtHelpViewer::QtHelpViewer(Desktop& desktop) : desktop_(desktop) {}

QtHelpViewer::~QtHelpViewer() = default;

void QtHelpViewer::ShowHelp(const QString& chmPath)
{
    if (!help_)
        help_ = std::make_unique<HelpWindow>(desktop_);
    if (!help_->Open(chmPath))
        return;
    // Opened anew on the screen the player works on, within its free area; a window already
    // open stays where the player put it.
    if (!help_->isVisible()) {
        const QWidget* active = QApplication::activeWindow();
        const QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
        help_->PlaceOn(screen->availableGeometry());
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}
