// SPDX-License-Identifier: MIT
#include "HostMain.h"

#include "CommandLine.h"
#include "HeadlessTable.h"
#include "HostOptions.h"
#include "KartixVersion.h"
#include "QtTimerService.h"
#include "QuitSignals.h"
#include "SystemAppPaths.h"
#include "Translations.h"
#include "core/DateTime.h"
#include "core/KartixError.h"
#include "core/RegionalFormats.h"
#include "history/VysledkyHry.h"
#include "links/PluginNetworkLinks.h"
#include "players/IntList.h"
#include "services/RandomSource.h"
#include "sets/SetList.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <optional>

namespace {

// Once the guests are told that the table ends, their links get this long to carry it out
// before the program ends.
constexpr int GoodbyeGrace = 1000;

// One line, out at once: a server's log shows each as it happens.
void PrintLine(std::FILE* stream, const QString& line)
{
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stream);
}

// The set of the folder name among the sets the options dialog offers, the installed ones
// first; the first of them, as in the game, for no name.
std::optional<PictureSetEntry> FindSet(const AppPaths& paths, const QString& folderName)
{
    TIntList folders;
    ScanSetFolders(QStringList{paths.GameFile(QStringLiteral("sets/")), paths.UserSetsFolder()},
                   folders);
    for (const PictureSetEntry& entry : ReadSetNames(folders, CurrentLanguage())) {
        if (folderName.isEmpty() || QDir(entry.folder).dirName() == folderName)
            return entry;
    }
    return std::nullopt;
}

} // namespace

int RunHost(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The plugin beside the program is found once the application knows its path.
    PluginNetworkLinks links(SystemAppPaths::NetworkPlugin());
    const Translations translations;
    QCoreApplication::setApplicationName(KartixName);
    QCoreApplication::setApplicationVersion(KartixVersion);
    QCommandLineParser arguments;
    arguments.setApplicationDescription(ProgramDescription());
    // In the order of the game's help.
    const HostOptions options(arguments);
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.process(app);
    QString error;
    const std::optional<HostSetup> setup =
        options.Read(qEnvironmentVariable(HostOptions::CodeVariable), error);
    if (!setup) {
        PrintLine(stderr, error);
        return 1;
    }

    SystemAppPaths paths;
    try {
        paths.GameFilesFolder();
    } catch (const KartixError& missing) {
        PrintLine(stderr, missing.Message());
        return 1;
    }
    const std::optional<PictureSetEntry> set = FindSet(paths, setup->pictureSet);
    if (!set) {
        PrintLine(stderr,
                  QCoreApplication::translate("HostOptions", "Sada obrázků „%1“ nebyla nalezena.")
                      .arg(setup->pictureSet));
        return 1;
    }

    // An error that a handler lets through ends the table, told on standard error.
    QtTimerService timers([](const std::function<void()>& handler) {
        try {
            handler();
        } catch (const std::exception& failure) {
            PrintLine(stderr, QString::fromUtf8(failure.what()));
            QCoreApplication::exit(1);
        }
    });
    StdRandom random;
    SystemDateTime clock;
    const RegionalFormats formats = RegionalFormats::FromLocale();
    TVysledkyHry history(formats);
    history.SetMaxCount(TVysledkyHry::Capacity);
    history.LoadFromFile(paths.HistoryFile());
    if (!history.MovedAside().isEmpty())
        PrintLine(stderr, QCoreApplication::translate(
                              "TMainForm", "Soubor s výsledky odehraných her nelze přečíst. Aby "
                                           "se neztratil, byl přejmenován na „%1“.")
                              .arg(QDir::toNativeSeparators(history.MovedAside())));

    HeadlessTable table(*setup, *set, CurrentLanguage(), timers, random, clock,
                        [](const QString& line) { PrintLine(stdout, line); });
    table.SetHistory(&history, paths.HistoryFile());
    // Before the table opens, so that a signal from then on ends it the normal way.
    QuitSignals quitSignals([&table] {
        const bool guests = table.Host().GuestCount() > 0;
        table.Close();
        QTimer::singleShot(guests ? GoodbyeGrace : 0, [] { QCoreApplication::exit(0); });
    });
    if (!table.Open(links, error)) {
        PrintLine(stderr, error);
        return 1;
    }
    return QCoreApplication::exec();
}
