// SPDX-License-Identifier: MIT
#include "NetworkLinksPlugin.h"

#include "AvahiDiscovery.h"
#include "tls/TlsConnection.h"
#include "tls/TlsTableServer.h"

// Makes the real network objects for the game: a listening TLS server for a host, a TLS link for a
// guest, and Avahi announcing and browsing for both. It keeps no state, and each object made
// belongs to the caller.
std::unique_ptr<TableDoor> NetworkLinksPlugin::Open(quint16 port, const QString& code,
                                                    TimerService& timers, QString& error)
{
    auto server = std::make_unique<TlsTableServer>(code, timers);
    // Any accepts IPv4 and IPv6 alike. The error text is copied out before the failed server is
    // destroyed on return.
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

std::unique_ptr<TableAnnouncement> NetworkLinksPlugin::Announce(const QString& name, quint16 port,
                                                                int freeSeats, int seats)
{
    return AvahiDiscovery::Announce(name, port, freeSeats, seats);
}

std::unique_ptr<TableFinder> NetworkLinksPlugin::Browse()
{
    return AvahiDiscovery::Browse();
}
