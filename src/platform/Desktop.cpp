// SPDX-License-Identifier: MIT
#include "Desktop.h"

#include <QDesktopServices>
#include <QUrl>

// Opens addresses and files through QDesktopServices and drops its success result.
void QtDesktop::OpenUrl(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

void QtDesktop::OpenFile(const QString& path)
{
    // fromLocalFile keeps a "#" in the path from starting a fragment.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
