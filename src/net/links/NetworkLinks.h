// SPDX-License-Identifier: MIT
#pragma once

#include "core/EventSlot.h"
#include "session/Connection.h"

#include <QList>
#include <QString>
#include <QtPlugin>

#include <memory>

class TimerService;

// A table that a host tells its local network of, as a guest's list shows it.
struct TableOffer {
    QString name;
    QString host;
    quint16 port = 0;
    int freeSeats = 0;
    int seats = 0;
};

// The host's door: each guest that got in with the table's code, its handshake done.
class TableDoor {
public:
    virtual ~TableDoor() = default;
    virtual quint16 Port() const = 0;

    EventSlot<std::unique_ptr<Connection>> OnGuest;
};

// A table announced on the local network for as long as the object lives.
class TableAnnouncement {
public:
    virtual ~TableAnnouncement() = default;
    virtual void Update(int freeSeats, int seats) = 0;
};

// The tables announced on the local network, kept up to date while the object lives.
class TableFinder {
public:
    virtual ~TableFinder() = default;
    virtual QList<TableOffer> Tables() const = 0;

    EventSlot<> OnChanged;
};

// Everything of network play that needs the network libraries: the program loads them from a
// plugin when a table is first hosted or joined, so that no start pays for them.
class NetworkLinks {
public:
    virtual ~NetworkLinks() = default;
    // Listens on the port (0: any free one) for guests who know the code; nullptr with the
    // reason for the player when it cannot.
    virtual std::unique_ptr<TableDoor> Open(quint16 port, const QString& code, TimerService& timers,
                                            QString& error) = 0;
    // A guest's link to a table; a wrong code or an unreachable host ends it in OnClosed with
    // a reason.
    virtual std::unique_ptr<Connection> Connect(const QString& host, quint16 port,
                                                const QString& code) = 0;
    // nullptr where the local network cannot be told or asked (no Avahi daemon): joining by
    // address still works.
    virtual std::unique_ptr<TableAnnouncement> Announce(const QString& name, quint16 port,
                                                        int freeSeats, int seats) = 0;
    virtual std::unique_ptr<TableFinder> Browse() = 0;
};

// Written out again in the plugin's metadata, which moc reads as a literal.
Q_DECLARE_INTERFACE(NetworkLinks, "org.example.kartix.NetworkLinks/1")
