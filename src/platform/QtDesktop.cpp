// SPDX-License-Identifier: MIT
#include "QtDesktop.h"

#include "services/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

// Passes an address to the desktop's handler and shows a warning over the active window when Qt
// reports that it could not be opened.
QtDesktop::QtDesktop(Dialogs& dialogs) : dialogs_(dialogs) {}

// An absolute path becomes a file URL and a bare host name an http one; the warning quotes the
// address as given.
void QtDesktop::OpenUrl(const QString& address)
{
    // Like the shell's open verb, a plain path opens the file it names.
    if (!QDesktopServices::openUrl(QUrl::fromUserInput(address)))
        dialogs_.Warning(QApplication::activeWindow(),
                         QCoreApplication::translate(
                             "QtDesktop", "Adresu %1 se nepodařilo otevřít: systém nemá "
                                          "program, který by ji otevřel.\n\nTen obvykle přináší "
                                          "balíček xdg-utils spolu s webovým prohlížečem.")
                             .arg(address),
                         QStringLiteral("Kartix"));
}
