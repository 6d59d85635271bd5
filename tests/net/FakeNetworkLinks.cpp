// SPDX-License-Identifier: MIT
#include "FakeNetworkLinks.h"

#include "tls/TableCode.h"

class FakeNetworkLinks::Door : public TableDoor {
public:
    Door(FakeNetworkLinks& links, quint16 port) : links_(&links), port_(port)
    {
        links_->door_ = this;
    }
    ~Door() override
    {
        if (links_)
            links_->door_ = nullptr;
    }
    quint16 Port() const override { return port_; }

    FakeNetworkLinks* links_;

private:
    quint16 port_;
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
    FakeNetworkLinks& links_;
};

FakeNetworkLinks::~FakeNetworkLinks()
{
    if (door_)
        door_->links_ = nullptr;
}

std::unique_ptr<TableDoor> FakeNetworkLinks::Open(quint16 port, const QString& code, TimerService&,
                                                  QString& error)
{
    if (!refusal.isEmpty()) {
        error = refusal;
        return nullptr;
    }
    code_ = TableCode::Normalized(code);
    return std::make_unique<Door>(*this, port == 0 ? AnyPort : port);
}

std::unique_ptr<Connection> FakeNetworkLinks::Connect(const QString&, quint16 port,
                                                      const QString& code)
{
    if (!door_ || port != door_->Port() || TableCode::Normalized(code) != code_)
        return nullptr;
    FakeNetwork::Link link = network_.NewLink();
    lastLink = link.id;
    door_->OnGuest(std::move(link.hostEnd));
    return std::move(link.guestEnd);
}

std::unique_ptr<TableAnnouncement> FakeNetworkLinks::Announce(const QString& name, quint16 port,
                                                              int freeSeats, int seats)
{
    if (!announces)
        return nullptr;
    offer = {name, QString(), port, freeSeats, seats};
    return std::make_unique<Announcement>(*this);
}
