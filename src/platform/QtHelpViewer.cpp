// SPDX-License-Identifier: MIT
#include "QtHelpViewer.h"

#include "HelpWindow.h"

QtHelpViewer::QtHelpViewer(Desktop& desktop) : desktop_(desktop) {}

QtHelpViewer::~QtHelpViewer() = default;

void QtHelpViewer::ShowHelp(const QString& chmPath)
{
    if (!help_)
        help_ = std::make_unique<HelpWindow>(desktop_);
    if (!help_->Open(chmPath))
        return;
    help_->show();
    help_->raise();
    help_->activateWindow();
}
