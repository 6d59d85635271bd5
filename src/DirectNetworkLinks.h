// SPDX-License-Identifier: MIT
#pragma once

#include "links/NetworkLinks.h"
#include "tls/TlsConnection.h"
#include "tls/TlsTableServer.h"

#include <QCoreApplication>
#include <QHostAddress>

#include <memory>

// The links of network play made in the program itself, with Qt Network linked in, instead of
// loading them: a table's door and a guest's link over TLS, with no announcement on the local
// network and no list of its tables.
class DirectNetworkLinks : public NetworkLinks {
public:
    std::unique_ptr<TableDoor> Open(quint16 port, const QString& code, TimerService& timers,
                                    QString& error) override
    {
        auto door = std::make_unique<Door>(code, timers);
        if (!door->server.listen(QHostAddress::Any, port)) {
            error = QCoreApplication::translate("TMainForm",
                                                "Stůl se nepodařilo založit na portu %1: %2")
                        .arg(port)
                        .arg(door->server.errorString());
            return nullptr;
        }
        return door;
    }
    std::unique_ptr<Connection> Connect(const QString& host, quint16 port,
                                        const QString& code) override
    {
        return TlsConnection::Connect(host, port, code);
    }
    std::unique_ptr<TableAnnouncement> Announce(const QString&, quint16, int, int) override
    {
        return nullptr;
    }
    std::unique_ptr<TableFinder> Browse() override { return nullptr; }

private:
    struct Door : TableDoor {
        Door(const QString& code, TimerService& timers) : server(code, timers)
        {
            server.OnGuest = [this](std::unique_ptr<Connection> link) { OnGuest(std::move(link)); };
        }
        quint16 Port() const override { return server.serverPort(); }

        TlsTableServer server;
    };
};
