// SPDX-License-Identifier: MIT
#include "MainFormU.h"
#include "platform/AppPaths.h"
#include "platform/DateTime.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReporter.h"
#include "platform/Platform.h"
#include "platform/QtTimerService.h"
#include "platform/QuitSignals.h"
#include "platform/RandomSource.h"
#include "platform/RegionalFormats.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

// Builds the services that the form needs, gathers them in one Platform, shows the form centred in
// the free area of its screen and runs the event loop until the application quits. The application
// object comes first, as widgets need it. The services are locals declared before the form, so
// they are destroyed after it.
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

    TMainForm mainForm(platform);
    mainForm.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, mainForm.size(),
                                             mainForm.screen()->availableGeometry()));
    // The handler holds the form by reference; declared after the form, this object is destroyed
    // before it.
    QuitSignals quitSignals([&mainForm] { mainForm.close(); });
    mainForm.show();
    return QApplication::exec();
}
