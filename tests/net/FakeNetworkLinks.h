// SPDX-License-Identifier: MIT
#pragma once

#include "FakeNetwork.h"
#include "links/NetworkLinks.h"

#include <QString>

#include <memory>

// The links of network play on a FakeNetwork: the table's door, which a guest of the same test
// reaches through Connect, and an announcement that only keeps what it was last told.
class FakeNetworkLinks : public NetworkLinks {
public:
    // The port a door asked for any free one gets.
    static constexpr quint16 AnyPort = 50000;

    explicit FakeNetworkLinks(FakeNetwork& network) : network_(network) {}
    ~FakeNetworkLinks() override;

    std::unique_ptr<TableDoor> Open(quint16 port, const QString& code, TimerService& timers,
                                    QString& error) override;
    // A link through the open door; nullptr when none is open or the code is not its own.
    std::unique_ptr<Connection> Connect(const QString& host, quint16 port,
                                        const QString& code) override;
    std::unique_ptr<TableAnnouncement> Announce(const QString& name, quint16 port, int freeSeats,
                                                int seats) override;
    std::unique_ptr<TableFinder> Browse() override { return nullptr; }

    // Set by the test: a door then does not open, for this reason.
    QString refusal;
    // Set by the test: whether the local network can be told of a table.
    bool announces = true;
    // The table as it was last announced, while it is.
    bool announced = false;
    TableOffer offer;
    // The link that Connect made last.
    int lastLink = 0;

private:
    class Door;
    class Announcement;

    FakeNetwork& network_;
    Door* door_ = nullptr;
    QString code_;
};
