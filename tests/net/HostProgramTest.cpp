// SPDX-License-Identifier: MIT
#include "QtTimerService.h"
#include "WaitFor.h"
#include "session/TableGuest.h"
#include "tls/TlsConnection.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The program itself keeps a table where there is no display at all: it prints the table's
// code and the port it got, lets in a guest who knows the code, and SIGTERM ends it cleanly,
// with the guest told that the host left.
TEST(HostProgram, RunsWithoutADisplayAndEndsCleanlyOnSigterm)
{
    // Declared first so that it runs last: objects given to deleteLater when the locals below go
    // are freed here, as no event loop runs after the test.
    const auto freeSockets =
        qScopeGuard([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES would win over the LANG set below, and the XDG directories
    // over HOME.
    for (const QString& variable :
         {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
          QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("LANGUAGE"), QStringLiteral("LC_ALL"),
          QStringLiteral("LC_MESSAGES"), QStringLiteral("XDG_DATA_HOME"),
          QStringLiteral("XDG_CONFIG_HOME")})
        environment.remove(variable);
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("KARTIX_TABLE_CODE"), QStringLiteral("xd9y-5ypf"));
    QProcess host;
    host.setProcessEnvironment(environment);
    QStringList lines;
    // Output may come in pieces, so bytes wait here until their newline and a character of several
    // bytes is never decoded in halves.
    QByteArray pending;
    QObject::connect(&host, &QProcess::readyReadStandardOutput, [&] {
        pending += host.readAllStandardOutput();
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            lines << QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
        }
    });
    // Declared after lines and pending, so it runs while they still exist: the wait can still
    // deliver output to the lambda above, which writes to both.
    const auto stopHost = qScopeGuard([&host] {
        if (host.state() != QProcess::NotRunning) {
            host.kill();
            host.waitForFinished();
        }
    });
    // Port 0 lets the system pick a free one. With one computer among the default two players, a
    // single guest fills the table.
    host.start(QStringLiteral(KARTIX_PROGRAM),
               {QStringLiteral("--host"), QStringLiteral("--port"), QStringLiteral("0"),
                QStringLiteral("--computer"), QStringLiteral("1")});
    // Reading empties the error output, but a check evaluates its message only when it fails.
    const auto told = [&] {
        return QString::fromLocal8Bit(host.readAllStandardError()).toStdString() + "\n" +
               lines.join(u'\n').toStdString();
    };
    // An early exit ends the wait too, and the count of lines below then fails with what the host
    // said.
    ASSERT_TRUE(WaitFor([&] { return lines.size() >= 2 || host.state() == QProcess::NotRunning; }))
        << told();
    ASSERT_GE(lines.size(), 2) << told();
    EXPECT_EQ(lines[0], QStringLiteral("Kód stolu: XD9Y-5YPF"));
    const QRegularExpressionMatch port =
        QRegularExpression(QStringLiteral("^Port: (\\d+)$")).match(lines[1]);
    ASSERT_TRUE(port.hasMatch()) << told();
    EXPECT_GT(port.captured(1).toInt(), 0);

    QtTimerService timers;
    TableGuest guest(TlsConnection::Connect(QStringLiteral("127.0.0.1"),
                                            static_cast<quint16>(port.captured(1).toInt()),
                                            QStringLiteral("XD9Y5YPF")),
                     timers, {QStringLiteral("Vnuk")});
    EXPECT_TRUE(WaitFor([&] { return guest.GameRunning() || guest.IsEnded(); })) << told();
    // Seats count from 0 here and from 1 in the printed line.
    EXPECT_EQ(guest.Seats(), QList<int>{0});
    EXPECT_TRUE(lines.contains(QStringLiteral("Místo 1: sedí Vnuk."))) << told();

    host.terminate();
    // The guest learns of the end over its connection, apart from the exit of the process, so both
    // are awaited.
    ASSERT_TRUE(WaitFor([&] { return host.state() == QProcess::NotRunning && guest.IsEnded(); }))
        << told();
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0);
    EXPECT_EQ(lines.last(), QStringLiteral("Stůl končí.")) << told();
    EXPECT_EQ(guest.EndMessage(),
              QStringLiteral("Hostitel odešel od stolu. Rozehraná hra se nezapíše."));
}
