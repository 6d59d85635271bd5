// SPDX-License-Identifier: MIT
#include "FakeNetworkLinks.h"

#include "links/RefusedConnection.h"
#include "tls/TableCode.h"

#include <algorithm>

// Stands in for the network between tables in one process. Open makes a door that lists itself in
// doors_; Connect looks there for a matching port and code, gives the door one end of a new
// FakeNetwork link and returns the other. A destroyed door leaves the list, which frees its port,
// and doors that outlive the links are detached by the destructor. Announcements write straight
// into the public announced and offer fields.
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

class FakeNetworkLinks::Announcement : public TableAnnouncement {
public:
    explicit Announcement(FakeNetworkLinks& links) : links_(links) { links_.announced = true; }
    ~Announcement() override { links_.announced = false; }
    void Update(int freeSeats, int seats) override
    {
        links_.offer.freeSeats = freeSeats;
        links_.offer.seats = seats;
    }

private:
    // A plain reference, so the announcement must be destroyed before the links are.
    FakeNetworkLinks& links_;
};

FakeNetworkLinks::~FakeNetworkLinks()
{
    for (Door* door : doors_)
        door->links_ = nullptr;
}

std::unique_ptr<TableDoor> FakeNetworkLinks::Open(quint16 port, const QString& code, TimerService&,
                                                  QString& error)
{
    const bool taken = DoorOpen(port);
    if (!openRefusal.isEmpty() || taken) {
        // A taken port is reported ahead of openRefusal when both apply.
        error = taken ? QStringLiteral("The address is in use") : openRefusal;
        return nullptr;
    }
    return std::make_unique<Door>(*this, port == 0 ? FreePort : port, code);
}

std::unique_ptr<Connection> FakeNetworkLinks::Connect(const QString& host, quint16 port,
                                                      const QString& code)
{
    // Noted before the search, so refused attempts are listed too.
    connected.push_back({host, port, code});
    const auto door = std::find_if(doors_.begin(), doors_.end(), [&](const Door* open) {
        // Both codes are compared in normalized form, so the way the caller writes one does not
        // matter.
        return open->port_ == port && open->code_ == TableCode::Normalized(code);
    });
    if (door == doors_.end())
        return std::make_unique<RefusedConnection>(QString::fromUtf16(NoTable));
    FakeNetwork::Link link = net.NewLink();
    // Set before the door hears of its guest, so its handler can already read it. Whatever the
    // host sends from there waits in net until delivered.
    lastLink = link.id;
    (*door)->OnGuest(std::move(link.hostEnd));
    // A member of a local is not moved on return by itself, and a unique_ptr cannot be copied.
    return std::move(link.guestEnd);
}

std::unique_ptr<TableAnnouncement> FakeNetworkLinks::Announce(const QString& name, quint16 port,
                                                              int freeSeats, int seats)
{
    // On refusal, offer and announced keep their earlier values.
    if (!announces)
        return nullptr;
    offer = {name, QString(), port, freeSeats, seats};
    return std::make_unique<Announcement>(*this);
}

std::unique_ptr<TableFinder> FakeNetworkLinks::Browse()
{
    return nullptr;
}

bool FakeNetworkLinks::DoorOpen(quint16 port) const
{
    // Goes by port alone, whatever the door's code.
    return std::any_of(doors_.begin(), doors_.end(),
                       [port](const Door* door) { return door->port_ == port; });
}
