// SPDX-License-Identifier: MIT
#include "ErrorReporter.h"
#include "KartixVersion.h"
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
#include <QCommandLineParser>
#include <QScreen>
#include <QStyle>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(KartixName);
    QApplication::setApplicationVersion(KartixVersion);
    QApplication::setDesktopFileName(KartixAppId);

    // --help and --version print and end the program; an unknown option ends it with an error.
    // Qt's own options (-platform, -style, ...) are taken out by QApplication before this.
    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        QStringLiteral("Pexeso: hledání dvojic stejných obrázků pro jednoho až čtyři hráče."));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.process(app);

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
    QuitSignals quitSignals([&mainForm] { mainForm.close(); });
    mainForm.show();
    return QApplication::exec();
}
