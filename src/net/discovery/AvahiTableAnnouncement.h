// SPDX-License-Identifier: MIT
#pragma once

#include "AvahiSession.h"
#include "links/NetworkLinks.h"

#include <QByteArray>

#include <memory>

#include <avahi-client/publish.h>

// The table as a `_kartix._tcp` service of the daemon's, registered whenever the daemon runs.
// A name another table already has is changed to Avahi's alternative ("Babička #2").
class AvahiTableAnnouncement : public TableAnnouncement {
public:
    AvahiTableAnnouncement(std::unique_ptr<AvahiSession> session, const QString& name, quint16 port,
                           int freeSeats, int seats);
    ~AvahiTableAnnouncement() override;

    void Update(int freeSeats, int seats) override;
    // The name the table is announced by, once changed for a collision.
    QString Name() const { return QString::fromUtf8(name_); }

    // The service is registered on the network now, under Name().
    EventSlot<> OnEstablished;

private:
    void Register();
    bool AddService();
    static void GroupChanged(AvahiEntryGroup* group, AvahiEntryGroupState state, void* self);

    std::unique_ptr<AvahiSession> session_;
    QByteArray name_;
    quint16 port_;
    int freeSeats_;
    int seats_;
    AvahiEntryGroup* group_ = nullptr;
};
