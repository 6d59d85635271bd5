// SPDX-License-Identifier: MIT
#include "ErrorReporter.h"
#include "MainFormU.h"
#include "Platform.h"
#include "QtDesktop.h"
#include "QtDialogs.h"
#include "QtTimerService.h"
#include "QuitSignals.h"
#include "SystemAppPaths.h"
#include "core/DateTime.h"
#include "core/RegionalFormats.h"
#include "services/RandomSource.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kartix"));
    QApplication::setApplicationVersion(QStringLiteral(KARTIX_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("kartix"));

    // The formats come from the locale that QApplication's constructor has just set.
    const RegionalFormats formats = RegionalFormats::FromLocale();
    QtDialogs dialogs;
    ErrorReporter errors(dialogs);
    QtTimerService timers(errors);
    StdRandom random;
    SystemDateTime clock;
    SystemAppPaths paths;
    QtDesktop desktop;
    Platform platform{timers, random, clock, formats, dialogs, paths, desktop, errors};

    // Before the main window loads the history, so that a signal meanwhile waits for the
    // event loop instead of ending the program unsaved.
    QuitSignals quitSignals;
    TMainForm mainForm(platform);
    mainForm.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, mainForm.size(),
                                             mainForm.screen()->availableGeometry()));
    mainForm.show();
    return QApplication::exec();
}
