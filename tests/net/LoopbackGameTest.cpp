// SPDX-License-Identifier: MIT
#include "TableRecord.h"
#include "support/QtPrinters.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Only a guard against a hang: a game here takes seconds.
constexpr int HangLimit = 90000;
const QString Code = QStringLiteral("KRTX-2345");

// The next line the program prints that starts so, without the start; empty when it ended
// or the time is up first.
QByteArray LineAfter(QProcess& process, const QByteArray& start, const QDeadlineTimer& hang)
{
    for (;;) {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(static_cast<int>(hang.remainingTime())))
                return {};
        }
        const QByteArray line = process.readLine().trimmed();
        if (line.startsWith(start))
            return line.mid(start.size());
    }
}

// Starts a program of the table that listens and gives the port it printed; 0 when it did not.
quint16 StartListening(QProcess& process, const QStringList& arguments, const QDeadlineTimer& hang)
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(KARTIX_TABLEBOT), arguments);
    return LineAfter(process, "port ", hang).toUShort();
}

void StartGuest(QProcess& process, quint16 port, const QString& name, int seed, const QString& log)
{
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral(KARTIX_TABLEBOT),
                  {QStringLiteral("--join"), QStringLiteral("127.0.0.1:%1").arg(port),
                   QStringLiteral("--code"), Code, QStringLiteral("--name"), name,
                   QStringLiteral("--seed"), QString::number(seed), QStringLiteral("--log"), log});
}

// Whether the program ended by itself, well, within the time.
bool EndsWell(QProcess& process, const QDeadlineTimer& hang)
{
    return process.waitForFinished(static_cast<int>(hang.remainingTime())) &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

// A host and two guests in three processes on this machine, linked over loopback through a
// relay that keeps every byte: a whole seeded game of two guests and the host's computer. No
// message to a guest names a face that is not up at the host at that moment, each guest gets
// exactly what the host sent it, both end with the host's ranking, and the bytes on the wire
// show no face's name. The processes that are still running when a check fails are killed.
TEST(TableAcrossProcesses, HostAndTwoGuestsOnLoopbackPlayAndNoHiddenFaceIsSent)
{
    const QDeadlineTimer hang(HangLimit);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString hostLog = dir.filePath(QStringLiteral("host.jsonl"));
    const QString dealLog = dir.filePath(QStringLiteral("deal.jsonl"));
    const QString capture = dir.filePath(QStringLiteral("capture.bin"));
    const QStringList guestLogs{dir.filePath(QStringLiteral("guest1.jsonl")),
                                dir.filePath(QStringLiteral("guest2.jsonl"))};

    QProcess host;
    const quint16 hostPort = StartListening(
        host,
        {QStringLiteral("--host"), QStringLiteral("--code"), Code, QStringLiteral("--players"),
         QStringLiteral("3"), QStringLiteral("--remote"), QStringLiteral("0,2"),
         QStringLiteral("--level"), QStringLiteral("2"), QStringLiteral("--seed"),
         QStringLiteral("7"), QStringLiteral("--log"), hostLog, QStringLiteral("--deal"), dealLog},
        hang);
    ASSERT_NE(hostPort, 0);
    QProcess relay;
    const quint16 relayPort =
        StartListening(relay,
                       {QStringLiteral("--relay"), QStringLiteral("127.0.0.1:%1").arg(hostPort),
                        QStringLiteral("--capture"), capture},
                       hang);
    ASSERT_NE(relayPort, 0);
    QProcess first;
    QProcess second;
    StartGuest(first, relayPort, QStringLiteral("Babička"), 11, guestLogs[0]);
    // One after the other, so that each takes the same seat every time.
    ASSERT_EQ(LineAfter(host, "seat ", hang), "0");
    StartGuest(second, relayPort, QStringLiteral("Děda"), 12, guestLogs[1]);
    EXPECT_TRUE(EndsWell(first, hang));
    EXPECT_TRUE(EndsWell(second, hang));
    EXPECT_TRUE(EndsWell(host, hang));
    relay.kill();
    relay.waitForFinished();

    TableRecord record;
    QString error;
    ASSERT_TRUE(record.Load(hostLog, dealLog, guestLogs, error)) << error.toStdString();
    EXPECT_EQ(record.FaceFaults(), QStringList());
    EXPECT_EQ(record.OrderFaults(), QStringList());
    EXPECT_EQ(record.DeliveryFaults(), QStringList());
    EXPECT_EQ(record.RankingFaults(), QStringList());
    EXPECT_EQ(record.Ranking().size(), 3);
    // Faces were sent, once their cards were up.
    EXPECT_GE(record.MessageCounts().value(QStringLiteral("out.shown")), 2 * 16);
    QFile bytes(capture);
    ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
    EXPECT_EQ(record.CaptureFaults(bytes.readAll()), QStringList());
    std::cout << "game of " << record.DurationMs() << " ms" << std::endl;
}
