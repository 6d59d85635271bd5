// SPDX-License-Identifier: MIT
#include "AvahiDiscovery.h"
#include "AvahiTableAnnouncement.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <memory>

#include <unistd.h>

// A host or a guest of the local network's list, for the test across network namespaces:
//   discovery-probe announce NAME PORT FREE SEATS   prints "established NAME" once announced,
//                                                   reads "update FREE SEATS" lines
//   discovery-probe find                            prints the list at every change
// Every line starts with the wall clock in milliseconds, which all namespaces share, so the
// script can tell how long the network took. Either ends when its input does.
namespace {

void Print(const QString& line)
{
    std::printf("%lld %s\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                qPrintable(line));
    std::fflush(stdout);
}

int Fail(const char* message)
{
    std::fprintf(stderr, "discovery-probe: %s\n", message);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    std::unique_ptr<TableAnnouncement> announcement;
    std::unique_ptr<TableFinder> finder;
    if (args.size() == 5 && args[0] == QLatin1String("announce")) {
        announcement =
            AvahiDiscovery::Announce(args[1], args[2].toUShort(), args[3].toInt(), args[4].toInt());
        if (!announcement)
            return Fail("no client of the Avahi daemon");
        auto& avahi = static_cast<AvahiTableAnnouncement&>(*announcement);
        avahi.OnEstablished = [&avahi] { Print(QLatin1String("established ") + avahi.Name()); };
    } else if (args.size() == 1 && args[0] == QLatin1String("find")) {
        finder = AvahiDiscovery::Browse();
        if (!finder)
            return Fail("no client of the Avahi daemon");
        finder->OnChanged = [&finder] {
            QStringList tables;
            for (const TableOffer& offer : finder->Tables())
                tables.append(QStringLiteral("[%1 %2:%3 %4/%5]")
                                  .arg(offer.name, offer.host)
                                  .arg(offer.port)
                                  .arg(offer.freeSeats)
                                  .arg(offer.seats));
            Print(QLatin1String("tables ") + tables.join(QLatin1Char(' ')));
        };
        Print(QStringLiteral("browsing"));
    } else {
        return Fail("usage: announce NAME PORT FREE SEATS | find");
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (read <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, read);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            const QList<QByteArray> words = pending.left(end).split(' ');
            if (announcement && words.size() == 3 && words[0] == "update")
                announcement->Update(words[1].toInt(), words[2].toInt());
        }
    });
    return app.exec();
}
