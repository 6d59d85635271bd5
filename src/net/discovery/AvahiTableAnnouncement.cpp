// SPDX-License-Identifier: MIT
#include "AvahiTableAnnouncement.h"

#include "AvahiStrings.h"
#include "TableRecords.h"

#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>

// Keeps one table registered with the daemon for as long as the object lives. A running client
// leads to Register, which fills an entry group and commits it; GroupChanged then hears the
// outcome and, on a collision, registers again under another name. Name and seat counts are kept
// here rather than in the group, so they survive a lost client.
AvahiTableAnnouncement::AvahiTableAnnouncement(std::unique_ptr<AvahiSession> session,
                                               const QString& name, quint16 port, int freeSeats,
                                               int seats)
    : session_(std::move(session)), name_(TableRecords::ServiceName(name)), port_(port),
      freeSeats_(freeSeats), seats_(seats)
{
    session_->OnState = [this](AvahiClientState state) {
        if (state == AVAHI_CLIENT_S_RUNNING)
            Register();
        else if (group_ && state == AVAHI_CLIENT_S_COLLISION)
            avahi_entry_group_reset(group_);
        // AVAHI_CLIENT_S_REGISTERING drops the services itself; they come again when running.
    };
    // The group is freed with its client, so keeping the pointer would lead to a second free in
    // the destructor.
    session_->OnLost = [this] { group_ = nullptr; };
    // The client may have been running before the handler above was set, and that state is not
    // reported again.
    if (session_->State() == AVAHI_CLIENT_S_RUNNING)
        Register();
}

AvahiTableAnnouncement::~AvahiTableAnnouncement()
{
    // The handlers capture this object. The session itself goes only after this body, so the group
    // is freed while its client still exists.
    session_->OnState = nullptr;
    session_->OnLost = nullptr;
    if (group_)
        avahi_entry_group_free(group_);
}

void AvahiTableAnnouncement::Update(int freeSeats, int seats)
{
    if (freeSeats == freeSeats_ && seats == seats_)
        return;
    // Stored even when nothing is registered, so that the next Register announces the latest
    // counts.
    freeSeats_ = freeSeats;
    seats_ = seats;
    if (!group_ || avahi_entry_group_is_empty(group_))
        return;
    const AvahiStrings txt(TableRecords::Txt(freeSeats_, seats_));
    avahi_entry_group_update_service_txt_strlst(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                                AvahiPublishFlags(0), name_.constData(),
                                                TableRecords::ServiceType, nullptr, txt.List());
}

void AvahiTableAnnouncement::Register()
{
    if (!group_)
        group_ =
            avahi_entry_group_new(session_->Client(), &AvahiTableAnnouncement::GroupChanged, this);
    // A group that is not empty already holds the service; adding it again would collide with
    // itself.
    if (!group_ || !avahi_entry_group_is_empty(group_))
        return;
    // A name taken by a service of this very daemon is refused at once, not as a collision.
    while (!AddService()) {
        // After any other error nothing is committed, and the table stays unannounced until
        // Register runs again.
        if (avahi_client_errno(session_->Client()) != AVAHI_ERR_COLLISION)
            return;
        char* other = avahi_alternative_service_name(name_.constData());
        name_ = other;
        avahi_free(other);
    }
    avahi_entry_group_commit(group_);
}

bool AvahiTableAnnouncement::AddService()
{
    const AvahiStrings txt(TableRecords::Txt(freeSeats_, seats_));
    return avahi_entry_group_add_service_strlst(
               group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0), name_.constData(),
               TableRecords::ServiceType, nullptr, nullptr, port_, txt.List()) == 0;
}

void AvahiTableAnnouncement::GroupChanged(AvahiEntryGroup* group, AvahiEntryGroupState state,
                                          void* self)
{
    auto& announcement = *static_cast<AvahiTableAnnouncement*>(self);
    // The first state comes from inside avahi_entry_group_new, before it returns.
    announcement.group_ = group;
    if (state == AVAHI_ENTRY_GROUP_ESTABLISHED) {
        announcement.OnEstablished();
    } else if (state == AVAHI_ENTRY_GROUP_COLLISION) {
        char* other = avahi_alternative_service_name(announcement.name_.constData());
        announcement.name_ = other;
        avahi_free(other);
        // Register returns early on a group that still has entries, so it is emptied first.
        avahi_entry_group_reset(group);
        announcement.Register();
    }
}
