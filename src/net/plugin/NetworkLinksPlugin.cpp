// SPDX-License-Identifier: MIT
#include "NetworkLinksPlugin.h"

#include "tls/TlsConnection.h"
#include "tls/TlsTableServer.h"

std::unique_ptr<TableDoor> NetworkLinksPlugin::Open(quint16 port, const QString& code,
                                                    TimerService& timers, QString& error)
{
    auto server = std::make_unique<TlsTableServer>(code, timers);
    if (!server->listen(QHostAddress::Any, port)) {
        error = server->errorString();
        return nullptr;
    }
    return server;
}

std::unique_ptr<Connection> NetworkLinksPlugin::Connect(const QString& host, quint16 port,
                                                        const QString& code)
{
    return TlsConnection::Connect(host, port, code);
}

std::unique_ptr<TableAnnouncement> NetworkLinksPlugin::Announce(const QString&, quint16, int, int)
{
    return nullptr;
}

std::unique_ptr<TableFinder> NetworkLinksPlugin::Browse()
{
    return nullptr;
}
