// SPDX-License-Identifier: MIT
#include "links/PluginNetworkLinks.h"
#include "WaitFor.h"
#include "support/ManualTimerService.h"
#include "support/MessageLog.h"
#include "tls/TableCode.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The built plugin, loaded on the first call, opens a door on a free port of this machine,
// and a guest with the code gets through it, over TLS, both ways; a port that is taken is
// refused with the system's reason.
TEST(PluginNetworkLinks, TheBuiltPluginLinksAHostAndAGuestOnThisMachine)
{
    const auto freeSockets =
        qScopeGuard([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
    const MessageLog log;
    ManualTimerService timers;
    PluginNetworkLinks links(QStringLiteral(KARTIX_NET_PLUGIN_PATH));
    const QString code = TableCode::Generate();
    QString error;
    const std::unique_ptr<TableDoor> door = links.Open(0, code, timers, error);
    ASSERT_NE(door, nullptr) << error.toStdString();
    EXPECT_NE(door->Port(), 0);
    std::unique_ptr<Connection> hostEnd;
    QByteArray atHost;
    door->OnGuest = [&](std::unique_ptr<Connection> link) {
        hostEnd = std::move(link);
        hostEnd->OnReceived = [&atHost](const QByteArray& bytes) { atHost += bytes; };
        hostEnd->Send("welcome");
    };

    const std::unique_ptr<Connection> guestEnd =
        links.Connect(QStringLiteral("127.0.0.1"), door->Port(), code.toLower());
    QByteArray atGuest;
    QString closed = QStringLiteral("open");
    guestEnd->OnReceived = [&atGuest](const QByteArray& bytes) { atGuest += bytes; };
    guestEnd->OnClosed = [&closed](const QString& reason) { closed = reason; };
    guestEnd->Send("hello");
    ASSERT_TRUE(WaitFor([&] {
        return (atHost == "hello" && atGuest == "welcome") || closed != QStringLiteral("open");
    }));
    EXPECT_EQ(atHost, "hello");
    EXPECT_EQ(atGuest, "welcome");
    EXPECT_EQ(closed, QStringLiteral("open"));

    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::Any));
    error.clear();
    EXPECT_EQ(links.Open(taken.serverPort(), code, timers, error), nullptr);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(log.Lines().isEmpty()) << log.Lines().join(u'\n').toStdString();
}

// Without the plugin the game says so once, and refuses every way of playing over the
// network with that reason: no door opens, a guest's link ends as soon as the event loop
// runs, and nothing is announced or looked for.
TEST(PluginNetworkLinks, WithoutItsPluginNetworkPlayIsRefusedWithTheReason)
{
    const QTemporaryDir folder;
    const MessageLog log;
    ManualTimerService timers;
    PluginNetworkLinks links(folder.filePath(QStringLiteral("kartix-net.so")));
    QString error;
    EXPECT_EQ(links.Open(47474, TableCode::Generate(), timers, error), nullptr);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Síťová hra není k dispozici: ")))
        << error.toStdString();
    EXPECT_FALSE(error.contains(u'\n'));

    const std::unique_ptr<Connection> link =
        links.Connect(QStringLiteral("127.0.0.1"), 47474, TableCode::Generate());
    QStringList closed;
    link->OnClosed = [&closed](const QString& reason) { closed.append(reason); };
    link->Send("hello");
    EXPECT_TRUE(closed.isEmpty()) << "not before its owner can hear of it";
    QCoreApplication::processEvents();
    EXPECT_EQ(closed, QStringList{error});
    EXPECT_EQ(links.Announce(QStringLiteral("Babička"), 47474, 1, 2), nullptr);
    EXPECT_EQ(links.Browse(), nullptr);
    ASSERT_EQ(log.Lines().size(), 1);
    EXPECT_EQ(log.Lines().front(), QStringLiteral("Kartix: ") + error);
}
