// SPDX-License-Identifier: MIT
#include "AvahiDiscovery.h"

#include "AvahiSession.h"
#include "AvahiTableAnnouncement.h"
#include "AvahiTableFinder.h"

namespace AvahiDiscovery {

// Opens a new daemon session on each call and moves it into the announcement or finder it returns,
// so both have a client of their own and end it by being destroyed; without a session neither
// object is made.
std::unique_ptr<TableAnnouncement> Announce(const QString& name, quint16 port, int freeSeats,
                                            int seats)
{
    std::unique_ptr<AvahiSession> session = AvahiSession::Open();
    if (!session)
        return nullptr;
    return std::make_unique<AvahiTableAnnouncement>(std::move(session), name, port, freeSeats,
                                                    seats);
}

std::unique_ptr<TableFinder> Browse()
{
    std::unique_ptr<AvahiSession> session = AvahiSession::Open();
    if (!session)
        return nullptr;
    return std::make_unique<AvahiTableFinder>(std::move(session));
}

} // namespace AvahiDiscovery
