// SPDX-License-Identifier: MIT
#pragma once

#include "FakeNetwork.h"
#include "links/NetworkLinks.h"

#include <QString>

#include <memory>
#include <vector>

// Network play in-process, on a FakeNetwork that the test delivers: a door opened here lets in
// whoever connects to its port with its code, and any other link ends at once with a reason,
// as a table elsewhere would refuse it. An announcement only keeps what it was last told.
class FakeNetworkLinks : public NetworkLinks {
public:
    struct Address {
        QString host;
        quint16 port = 0;
        QString code;
    };
    // The port a door asked for any free one gets.
    static constexpr quint16 FreePort = 50123;
    // Why a link to no open door, or with a wrong code, ends.
    static constexpr char16_t NoTable[] = u"No table let this code in.";

    FakeNetworkLinks() = default;
    ~FakeNetworkLinks() override;
    FakeNetworkLinks(const FakeNetworkLinks&) = delete;
    FakeNetworkLinks& operator=(const FakeNetworkLinks&) = delete;

    std::unique_ptr<TableDoor> Open(quint16 port, const QString& code, TimerService& timers,
                                    QString& error) override;
    std::unique_ptr<Connection> Connect(const QString& host, quint16 port,
                                        const QString& code) override;
    std::unique_ptr<TableAnnouncement> Announce(const QString& name, quint16 port, int freeSeats,
                                                int seats) override;
    std::unique_ptr<TableFinder> Browse() override;

    bool DoorOpen(quint16 port) const;

    FakeNetwork net;
    // While set, no door opens and Open gives this as its reason.
    QString openRefusal;
    // Every table connected to, in order.
    std::vector<Address> connected;
    // The FakeNetwork link that Connect made last.
    int lastLink = 0;
    // Set by the test: whether the local network can be told of a table.
    bool announces = true;
    // The table as it was last announced, while it is.
    bool announced = false;
    TableOffer offer;

private:
    class Door;
    class Announcement;

    std::vector<Door*> doors_;
};
