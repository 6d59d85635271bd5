// SPDX-License-Identifier: MIT
#include "FakeNetworkLinks.h"

#include "links/RefusedConnection.h"
#include "tls/TableCode.h"

#include <algorithm>

class FakeNetworkLinks::Door : public TableDoor {
public:
    Door(FakeNetworkLinks& links, quint16 port, const QString& code)
        : links_(&links), port_(port), code_(TableCode::Normalized(code))
    {
        links_->doors_.push_back(this);
    }
    ~Door() override
    {
        if (links_)
            std::erase(links_->doors_, this);
    }
    quint16 Port() const override { return port_; }

    FakeNetworkLinks* links_;
    quint16 port_;
    QString code_;
};

FakeNetworkLinks::~FakeNetworkLinks()
{
    for (Door* door : doors_)
        door->links_ = nullptr;
}

std::unique_ptr<TableDoor> FakeNetworkLinks::Open(quint16 port, const QString& code, TimerService&,
                                                  QString& error)
{
    const bool taken = std::any_of(doors_.begin(), doors_.end(),
                                   [port](const Door* door) { return door->port_ == port; });
    if (!openRefusal.isEmpty() || taken) {
        error = taken ? QStringLiteral("The address is in use") : openRefusal;
        return nullptr;
    }
    return std::make_unique<Door>(*this, port == 0 ? FreePort : port, code);
}

std::unique_ptr<Connection> FakeNetworkLinks::Connect(const QString& host, quint16 port,
                                                      const QString& code)
{
    connected.push_back({host, port, code});
    const auto door = std::find_if(doors_.begin(), doors_.end(), [&](const Door* open) {
        return open->port_ == port && open->code_ == TableCode::Normalized(code);
    });
    if (door == doors_.end())
        return std::make_unique<RefusedConnection>(QString::fromUtf16(NoTable));
    FakeNetwork::Link link = net.NewLink();
    (*door)->OnGuest(std::move(link.hostEnd));
    return std::move(link.guestEnd);
}

std::unique_ptr<TableAnnouncement> FakeNetworkLinks::Announce(const QString&, quint16, int, int)
{
    return nullptr;
}

std::unique_ptr<TableFinder> FakeNetworkLinks::Browse()
{
    return nullptr;
}
