// SPDX-License-Identifier: MIT
#include "QtDesktop.h"

#include "HelpWindow.h"

#include <QDesktopServices>
#include <QUrl>

QtDesktop::QtDesktop() = default;

QtDesktop::~QtDesktop() = default;

void QtDesktop::OpenUrl(const QString& address)
{
    // Like the shell's open verb, a plain path opens the file it names.
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

void QtDesktop::OpenFile(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtDesktop::ShowHelp(const QString& chmPath)
{
    if (!help_)
        help_ = std::make_unique<HelpWindow>(*this);
    if (!help_->Open(chmPath))
        return;
    help_->show();
    help_->raise();
    help_->activateWindow();
}
