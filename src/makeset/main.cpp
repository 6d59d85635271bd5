// SPDX-License-Identifier: MIT
#include "AppIcon.h"
#include "CommandLine.h"
#include "KartixVersion.h"
#include "MakeSetCommand.h"
#include "MakeSetWindow.h"
#include "QtDialogs.h"
#include "SystemAppPaths.h"
#include "Translations.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[])
{
    // Also its window class, by which a desktop tells its windows from the game's.
    QCoreApplication::setApplicationName(QStringLiteral("kartix-makeset"));
    QCoreApplication::setApplicationVersion(KartixVersion);
    SystemAppPaths paths;
    if (argc > 1) {
        // In a terminal no window opens, so no display is needed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // The help and the version print their answer and nothing of Qt's.
        std::optional<QuietDiagnostics> quiet;
        if (AsksForHelpOrVersion(argc, argv))
            quiet.emplace();
        QGuiApplication app(argc, argv);
        const Translations translations;
        QTextStream out(stdout);
        QTextStream err(stderr);
        return RunMakeSetCommand(QCoreApplication::arguments().mid(1), paths, out, err);
    }
    QApplication app(argc, argv);
    const Translations translations;
    QGuiApplication::setDesktopFileName(QString(KartixAppId) + QStringLiteral(".makeset"));
    QApplication::setWindowIcon(KartixIcon());
    QtDialogs dialogs;
    MakeSetWindow window(paths, dialogs);
    window.show();
    return QApplication::exec();
}
