// SPDX-License-Identifier: MIT
#include "Accessibility.h"
#include "AfterFirstPaint.h"
#include "AppIcon.h"
#include "CommandLine.h"
#include "ErrorReporter.h"
#include "HostMain.h"
#include "HostOptions.h"
#include "KartixApplication.h"
#include "KartixVersion.h"
#include "MainFormU.h"
#include "Platform.h"
#include "PluginSoundService.h"
#include "QtDesktop.h"
#include "QtDialogs.h"
#include "QtHelpViewer.h"
#include "QtTimerService.h"
#include "QuitSignals.h"
#include "SystemAppPaths.h"
#include "Translations.h"
#include "announcer/QtAnnouncer.h"
#include "core/DateTime.h"
#include "core/KartixError.h"
#include "core/RegionalFormats.h"
#include "links/PluginNetworkLinks.h"
#include "services/RandomSource.h"

#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// The sound system is started this long after the main window is shown, so that the window
// never waits for it; a sound wanted earlier starts it at once.
constexpr int SoundStartDelay = 500;

} // namespace

int main(int argc, char* argv[])
{
    // The help and the version only print, so they work without a display, over SSH too.
    // Without a display the program still answers its command line, then says why it ends.
    const bool onlyPrints = AsksForHelpOrVersion(argc, argv);
    // A table without a window needs no display and opens none.
    if (!onlyPrints && AsksToHost(argc, argv))
        return RunHost(argc, argv);
    const bool noDisplay = !onlyPrints && FindsNoDisplay(argc, argv);
    std::optional<QuietDiagnostics> quiet;
    if (onlyPrints || noDisplay) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        quiet.emplace();
    }
    // The error box outlives the application object, which reports to it to the end.
    QtDialogs dialogs;
    ErrorReporter errors(dialogs);
    KartixApplication app(argc, argv);
    // Qt's texts and the game's in the user's language, before anything speaks.
    const Translations translations;
    app.SetErrors(&errors);
    // Before any window is made: a widget keeps the accessible interface it first gets.
    InstallAccessibility();
    QApplication::setApplicationName(KartixName);
    QApplication::setApplicationVersion(KartixVersion);
    QApplication::setDesktopFileName(KartixAppId);

    // --help and --version print and end the program; an unknown option ends it with an error.
    // Qt's own options (-platform, -style, ...) are taken out by QApplication before this.
    QCommandLineParser arguments;
    arguments.setApplicationDescription(ProgramDescription());
    // Listed in the help before the game's own, which end it; they take effect only with
    // --host.
    const HostOptions hostOptions(arguments);
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.process(app);
    if (const QString option = hostOptions.TableOptionGiven(); !option.isEmpty()) {
        const QString message =
            QCoreApplication::translate("main", "Kartix: volba %1 platí jen s --host.").arg(option);
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return 1;
    }
    if (noDisplay) {
        const QString message = QCoreApplication::translate(
            "main", "Kartix se nemůže spustit: chybí grafické prostředí (není nastaveno DISPLAY "
                    "ani WAYLAND_DISPLAY).");
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return 1;
    }

    // The formats come from the locale that QApplication's constructor has just set.
    const RegionalFormats formats = RegionalFormats::FromLocale();
    QtTimerService timers(KartixApplication::Guard);
    StdRandom random;
    SystemDateTime clock;
    SystemAppPaths paths;
    try {
        paths.GameFilesFolder();
    } catch (const KartixError& missing) {
        errors.Report(missing);
        return 1;
    }
    QtDesktop desktop(dialogs);
    QtHelpViewer help(desktop);
    PluginSoundService sounds(SystemAppPaths::SoundPlugin(),
                              paths.GameFile(QStringLiteral("sounds")), timers);
    QtAnnouncer announcer(timers);
    // Loaded only when the player first hosts or joins a table.
    PluginNetworkLinks links(SystemAppPaths::NetworkPlugin());
    Platform platform{timers,  random, clock,  formats,   dialogs, paths,
                      desktop, help,   sounds, announcer, links};

    // Before the main window loads the history, so that a signal meanwhile waits for the
    // event loop instead of ending the program unsaved.
    QuitSignals quitSignals;
    TMainForm mainForm(platform);
    // A signal while a box of the start was open (an unreadable history) ends the program as
    // it would in the event loop: the box is closed, and the main window saves as it goes.
    if (quitSignals.Arrived())
        return 0;
    mainForm.PlaceOnScreen();
    mainForm.show();
    // Decoding the icon at every size and asking the icon theme for it would hold up the first
    // picture of the window by more than anything else; the window manager takes it a moment
    // later. A box shown before then takes it at once (QtDialogs).
    AfterFirstPaint(mainForm, UseKartixIcon);
    // Years of records hold up no start; they are read before the player can clear the
    // history that joins them.
    AfterFirstPaint(mainForm, [&mainForm] { mainForm.Records(); });
    QTimer::singleShot(SoundStartDelay, &mainForm, [&sounds] { sounds.Load(); });
    return QApplication::exec();
}
