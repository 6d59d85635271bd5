// SPDX-License-Identifier: MIT
#include "GuestBot.h"
#include "HostBot.h"
#include "QtTimerService.h"
#include "TableRecord.h"
#include "TcpRelay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

// A machine of a table in a program of its own, for the tests across processes and network
// namespaces: the host of a seeded game (--host), a guest that plays its seat (--join), a
// relay that captures the bytes between them (--relay), or the checks of the logs of a
// finished game (--check). The host and the relay print "port N" once they listen.
namespace {

QTextStream& Out()
{
    // One stream for the whole program, made at first use, so that the lines of main, the host's
    // news and the check share a buffer and keep their order.
    static QTextStream out(stdout);
    return out;
}

// Gives the exit code 2 for what could not be run, apart from the 1 of a game with faults. The
// message goes to stderr, so a reader of stdout meets only results.
int Fail(const QString& message)
{
    QTextStream(stderr) << "kartix-tablebot: " << message << Qt::endl;
    return 2;
}

// "ADDRESS:PORT"; false when it is not one.
bool SplitAddress(const QString& text, QString& host, quint16& port)
{
    // The last colon parts the port, so an IPv6 address keeps its own: "::1:47474" gives "::1" and
    // 47474.
    const qsizetype colon = text.lastIndexOf(u':');
    bool ok = false;
    // A colon that is missing (-1) or comes first (0) leaves ok false, and so does a port above
    // 65535. Port 0 is refused as well, since nothing can be joined there. Both results are
    // written even on failure, so callers must look at the returned value first.
    port = colon > 0 ? text.mid(colon + 1).toUShort(&ok) : 0;
    host = text.left(colon);
    return ok && port != 0;
}

// Returns 0 for a game without faults, 1 when any were found and 2 when a file could not be read.
int Check(const QCommandLineParser& parser)
{
    TableRecord record;
    QString error;
    if (!record.Load(parser.value(QStringLiteral("log")), parser.value(QStringLiteral("deal")),
                     parser.values(QStringLiteral("guest")), error))
        return Fail(error);
    QStringList faults = record.FaceFaults() + record.OrderFaults() + record.DeliveryFaults() +
                         record.RankingFaults();
    // Captures are read before anything is printed, so one that can't be opened ends the check
    // without half a report. The words to look for come from the logs loaded above.
    for (const QString& path : parser.values(QStringLiteral("capture"))) {
        QFile capture(path);
        if (!capture.open(QIODevice::ReadOnly))
            return Fail(QStringLiteral("%1: %2").arg(path, capture.errorString()));
        faults += record.CaptureFaults(capture.readAll());
    }
    QTextStream& out = Out();
    // The ranking's columns are parted by NULs, for the end-of-game dialog.
    out << "ranking: " << record.Ranking().join(QStringLiteral(" | ")).replace(QChar(0), u' ')
        << Qt::endl;
    out << "duration: " << record.DurationMs() << " ms" << Qt::endl;
    out << "messages:";
    // A QMap goes through its keys in order, so the kinds of messages are listed alike in every
    // run.
    const QMap<QString, int> counts = record.MessageCounts();
    int total = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        out << ' ' << it.key() << '=' << it.value();
        total += it.value();
    }
    out << Qt::endl << "message total: " << total << Qt::endl;
    // Only on request, because a seat that stayed throughout would otherwise be blamed for never
    // having come back. It has to come before the faults are printed and counted for the exit
    // code.
    if (parser.isSet(QStringLiteral("away-seat"))) {
        const int seat = parser.value(QStringLiteral("away-seat")).toInt();
        faults += record.ComebackFaults(seat);
        out << "seat " << seat << ": away after " << record.SilentBeforeAwayMs(seat)
            << " ms of silence, back after " << record.AwayMs(seat) << " ms away" << Qt::endl;
    }
    for (const QString& fault : faults)
        out << "FAULT: " << fault << Qt::endl;
    return faults.isEmpty() ? 0 : 1;
}

} // namespace

// Each way of running sets up one object and then leaves the work to the event loop; the check
// alone needs no loop and returns early. If several are given, the first of check, host, join and
// relay wins.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A machine of a Kartix table, for tests."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("host"), QStringLiteral("Host a seeded game.")},
        {QStringLiteral("join"), QStringLiteral("Join the table and play a seat."),
         QStringLiteral("address:port")},
        {QStringLiteral("relay"), QStringLiteral("Relay to the table, capturing its bytes."),
         QStringLiteral("address:port")},
        {QStringLiteral("check"), QStringLiteral("Check the logs of a finished game.")},
        {QStringLiteral("listen"), QStringLiteral("Address to listen on."),
         QStringLiteral("address"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free one)."),
         QStringLiteral("port"), QStringLiteral("0")},
        {QStringLiteral("code"), QStringLiteral("The table's code."), QStringLiteral("code")},
        {QStringLiteral("players"), QStringLiteral("Seats at the table."), QStringLiteral("n"),
         QStringLiteral("2")},
        {QStringLiteral("remote"),
         QStringLiteral("The seats of guests, e.g. 0,1; the others "
                        "are the computer's."),
         QStringLiteral("seats")},
        {QStringLiteral("level"), QStringLiteral("The computer's level."), QStringLiteral("level"),
         QStringLiteral("2")},
        {QStringLiteral("size"), QStringLiteral("Board size code (0: 4 x 4)."),
         QStringLiteral("code"), QStringLiteral("0")},
        {QStringLiteral("seed"), QStringLiteral("Seed of the deal or of the guest's choices."),
         QStringLiteral("seed"), QStringLiteral("1")},
        {QStringLiteral("name"), QStringLiteral("The guest's player."), QStringLiteral("name")},
        {QStringLiteral("log"), QStringLiteral("The log of messages."), QStringLiteral("file")},
        {QStringLiteral("deal"), QStringLiteral("The host's log of the deal."),
         QStringLiteral("file")},
        {QStringLiteral("guest"), QStringLiteral("A guest's log (--check; repeatable)."),
         QStringLiteral("file")},
        {QStringLiteral("capture"), QStringLiteral("The relay's capture."), QStringLiteral("file")},
        {QStringLiteral("away-seat"),
         QStringLiteral("A seat that must have been away and come back (--check)."),
         QStringLiteral("seat")},
    });
    // Ends the program by itself for --help and for an unknown option, so the code below sees only
    // the options listed above.
    parser.process(app);

    if (parser.isSet(QStringLiteral("check")))
        return Check(parser);

    // Declared before the bots that are given it, so it is destroyed after them.
    QtTimerService timers;
    int exitCode = 0;
    // Keeps the code for main to return, as quit always ends the loop with 0.
    const auto finish = [&](int code) {
        exitCode = code;
        QCoreApplication::quit();
    };
    // At most one of these is filled. They are held out here, not in the branches, so that the
    // object lives on while the event loop runs.
    std::unique_ptr<HostBot> host;
    std::unique_ptr<GuestBot> guest;
    std::unique_ptr<TcpRelay> relay;
    if (parser.isSet(QStringLiteral("host"))) {
        HostBot::Options options;
        options.address = QHostAddress(parser.value(QStringLiteral("listen")));
        options.port = parser.value(QStringLiteral("port")).toUShort();
        options.code = parser.value(QStringLiteral("code"));
        options.players = parser.value(QStringLiteral("players")).toInt();
        // "0,1" gives the seats 0 and 1. Empty parts are skipped, so a missing option leaves the
        // list empty and is refused below, instead of being read as seat 0.
        for (const QString& seat :
             parser.value(QStringLiteral("remote")).split(u',', Qt::SkipEmptyParts))
            options.remoteSeats.append(seat.toInt());
        options.level = parser.value(QStringLiteral("level")).toInt();
        options.boardSize = parser.value(QStringLiteral("size")).toInt();
        options.seed = parser.value(QStringLiteral("seed")).toUInt();
        options.logPath = parser.value(QStringLiteral("log"));
        options.dealPath = parser.value(QStringLiteral("deal"));
        // The host writes two logs, since the deal tells what lies face down and is kept apart
        // from the messages. Both paths are needed before it starts.
        if (options.code.isEmpty() || options.remoteSeats.isEmpty() || options.logPath.isEmpty() ||
            options.dealPath.isEmpty())
            return Fail(QStringLiteral("--host needs --code, --remote, --log and --deal"));
        host = std::make_unique<HostBot>(options, timers);
        host->OnNews = [](const QString& news) { Out() << news << Qt::endl; };
        // A host that finishes always exits with 0; a guest passes on a code of its own.
        host->OnFinished = [&] { finish(0); };
        QString error;
        if (!host->Listen(error))
            return Fail(error);
        // Printed only after listening has succeeded, so whoever reads the line can connect at
        // once. With --port 0 this is the only way to learn which port was taken. The endl flushes
        // it, even into a pipe.
        Out() << "port " << host->Port() << Qt::endl;
    } else if (parser.isSet(QStringLiteral("join"))) {
        GuestBot::Options options;
        if (!SplitAddress(parser.value(QStringLiteral("join")), options.host, options.port))
            return Fail(QStringLiteral("--join needs address:port"));
        options.code = parser.value(QStringLiteral("code"));
        options.name = parser.value(QStringLiteral("name"));
        options.seed = parser.value(QStringLiteral("seed")).toUInt();
        options.logPath = parser.value(QStringLiteral("log"));
        if (options.code.isEmpty() || options.name.isEmpty() || options.logPath.isEmpty())
            return Fail(QStringLiteral("--join needs --code, --name and --log"));
        guest = std::make_unique<GuestBot>(options, timers);
        // Set before the start, so that an early end is not missed.
        guest->OnFinished = finish;
        if (!guest->Start())
            return Fail(QStringLiteral("cannot write %1").arg(options.logPath));
    } else if (parser.isSet(QStringLiteral("relay"))) {
        QString target;
        quint16 targetPort = 0;
        if (!SplitAddress(parser.value(QStringLiteral("relay")), target, targetPort) ||
            !parser.isSet(QStringLiteral("capture")))
            return Fail(QStringLiteral("--relay needs address:port and --capture"));
        relay =
            std::make_unique<TcpRelay>(parser.value(QStringLiteral("capture")), target, targetPort);
        // The capture is tested first: if it can't be written, the relay never listens and no
        // guest can connect through it. Port 0 again means any free one, printed below.
        if (!relay->CaptureOpen() ||
            !relay->listen(QHostAddress(parser.value(QStringLiteral("listen"))),
                           parser.value(QStringLiteral("port")).toUShort()))
            return Fail(QStringLiteral("the relay cannot capture or listen"));
        // No callback to finish is set for the relay, so unlike the bots it is not ended from here
        // when a game is over; whoever started the program stops it.
        Out() << "port " << relay->serverPort() << Qt::endl;
    } else {
        return Fail(QStringLiteral("give --host, --join, --relay or --check"));
    }
    QCoreApplication::exec();
    // The loop's own result is ignored in favour of the code that finish stored.
    return exitCode;
}
