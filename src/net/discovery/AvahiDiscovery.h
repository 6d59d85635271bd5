// SPDX-License-Identifier: MIT
#pragma once

#include "links/NetworkLinks.h"

#include <memory>

// The local network's list of tables through the system's Avahi daemon, as NetworkLinks
// offers it: nullptr where no client of the daemon can be made (no system bus). A daemon that
// is not running, or stops, only leaves the table unannounced and the list empty until it runs.
namespace AvahiDiscovery {

std::unique_ptr<TableAnnouncement> Announce(const QString& name, quint16 port, int freeSeats,
                                            int seats);
std::unique_ptr<TableFinder> Browse();

} // namespace AvahiDiscovery
