// SPDX-License-Identifier: MIT
#pragma once

#include "links/NetworkLinks.h"

#include <QObject>

// The plugin that holds network play's libraries (Qt Network, with TLS), so that only this
// module links them and the game loads them when a table is first hosted or joined.
class NetworkLinksPlugin : public QObject, public NetworkLinks {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.kartix.NetworkLinks/1")
    Q_INTERFACES(NetworkLinks)

public:
    std::unique_ptr<TableDoor> Open(quint16 port, const QString& code, TimerService& timers,
                                    QString& error) override;
    std::unique_ptr<Connection> Connect(const QString& host, quint16 port,
                                        const QString& code) override;
    std::unique_ptr<TableAnnouncement> Announce(const QString& name, quint16 port, int freeSeats,
                                                int seats) override;
    std::unique_ptr<TableFinder> Browse() override;
};
