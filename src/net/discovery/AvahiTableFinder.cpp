// SPDX-License-Identifier: MIT
#include "AvahiTableFinder.h"

#include "AvahiStrings.h"
#include "TableRecords.h"

#include <algorithm>

#include <net/if.h>

namespace {

// Keeps a live list of the tables that the daemon sees on the network. A running client starts one
// browser; Browsed adds or removes an entry for each service, and the entry's own resolver fills
// in its offer through Resolved. Tables gives the offers known at that moment, and OnChanged tells
// the owner to ask again. Resolvers hold the address of their entry, so entries must stay in place
// in services_ and outlive their resolvers.
bool Same(const std::optional<TableOffer>& a, const std::optional<TableOffer>& b)
{
    if (!a || !b)
        return !a && !b;
    // A field left out here could change without OnChanged being raised.
    return a->name == b->name && a->host == b->host && a->port == b->port &&
           a->freeSeats == b->freeSeats && a->seats == b->seats;
}

QString InterfaceName(AvahiIfIndex interface)
{
    // A negative index, which Avahi uses for no particular interface, or an interface that has
    // gone gives an empty name.
    char name[IF_NAMESIZE] = {};
    return interface >= 0 && if_indextoname(static_cast<unsigned>(interface), name)
               ? QString::fromLocal8Bit(name)
               : QString();
}

} // namespace

AvahiTableFinder::AvahiTableFinder(std::unique_ptr<AvahiSession> session)
    : session_(std::move(session))
{
    session_->OnState = [this](AvahiClientState state) {
        if (state == AVAHI_CLIENT_S_RUNNING)
            Browse();
    };
    session_->OnLost = [this] {
        // Looked up before the entries are cleared: losing only unresolved services changes
        // nothing the owner has seen.
        const bool had = std::any_of(services_.begin(), services_.end(),
                                     [](const Service& service) { return service.offer; });
        // The client frees the browser and the resolvers itself.
        browser_ = nullptr;
        services_.clear();
        if (had)
            OnChanged();
    };
    // A client that was already running does not report that state again to the new handler.
    if (session_->State() == AVAHI_CLIENT_S_RUNNING)
        Browse();
}

AvahiTableFinder::~AvahiTableFinder()
{
    // The handlers go first, as they capture this object; Forget then frees the browser and
    // resolvers while the session still has their client.
    session_->OnState = nullptr;
    session_->OnLost = nullptr;
    Forget();
}

QList<TableOffer> AvahiTableFinder::Tables() const
{
    QList<TableOffer> found;
    for (const Service& service : services_) {
        if (service.offer)
            found.append(*service.offer);
    }
    // One table can have several entries: seen over both IPv4 and IPv6 on one interface, it has
    // two.
    return TableRecords::Distinct(found);
}

void AvahiTableFinder::Browse()
{
    // The running state can return on the same client, for instance after a host name collision,
    // and the browser is then still at work.
    if (browser_)
        return;
    browser_ = avahi_service_browser_new(session_->Client(), AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                         TableRecords::ServiceType, nullptr, AvahiLookupFlags(0),
                                         &AvahiTableFinder::Browsed, this);
}

void AvahiTableFinder::Forget()
{
    // Resolvers are freed before their entries, which they would otherwise still point to.
    for (const Service& service : services_) {
        if (service.resolver)
            avahi_service_resolver_free(service.resolver);
    }
    services_.clear();
    if (browser_)
        avahi_service_browser_free(browser_);
    browser_ = nullptr;
}

void AvahiTableFinder::Browsed(AvahiServiceBrowser*, AvahiIfIndex interface, AvahiProtocol protocol,
                               AvahiBrowserEvent event, const char* name, const char* type,
                               const char* domain, AvahiLookupResultFlags, void* self)
{
    auto& finder = *static_cast<AvahiTableFinder*>(self);
    // All five values together identify a service, so the same name on another interface or
    // protocol is a separate entry.
    const auto found =
        std::find_if(finder.services_.begin(), finder.services_.end(), [&](const Service& service) {
            return service.interface == interface && service.protocol == protocol &&
                   service.name == name && service.type == type && service.domain == domain;
        });
    if (event == AVAHI_BROWSER_NEW && found == finder.services_.end()) {
        // The entry starts without an offer, so the owner hears of it only once it is resolved.
        Service& service = finder.services_.emplace_back(
            Service{&finder, interface, protocol, name, type, domain, nullptr, std::nullopt});
        // Kept open, the resolver reports every change of the service's records.
        service.resolver = avahi_service_resolver_new(
            finder.session_->Client(), interface, protocol, name, type, domain, protocol,
            AvahiLookupFlags(0), &AvahiTableFinder::Resolved, &service);
    } else if (event == AVAHI_BROWSER_REMOVE && found != finder.services_.end()) {
        const bool had = found->offer.has_value();
        if (found->resolver)
            avahi_service_resolver_free(found->resolver);
        // Erased before OnChanged, so a handler that calls Tables no longer finds it.
        finder.services_.erase(found);
        if (had)
            finder.OnChanged();
    }
}

void AvahiTableFinder::Resolved(AvahiServiceResolver*, AvahiIfIndex interface, AvahiProtocol,
                                AvahiResolverEvent event, const char* name, const char*,
                                const char*, const char*, const AvahiAddress* address,
                                uint16_t port, AvahiStringList* txt, AvahiLookupResultFlags,
                                void* self)
{
    auto& service = *static_cast<Service*>(self);
    // Stays empty on a failure, which withdraws an offer made earlier.
    std::optional<TableOffer> offer;
    // A failure is a host that stopped answering; its table is not offered until it does.
    if (event == AVAHI_RESOLVER_FOUND && address) {
        char text[AVAHI_ADDRESS_STR_MAX] = {};
        avahi_address_snprint(text, sizeof text, address);
        offer = TableRecords::Offer(
            QString::fromUtf8(name),
            TableRecords::Host(QString::fromLatin1(text), InterfaceName(interface)), port,
            AvahiStrings::Read(txt));
    }
    // If free seats go from 3 to 2, the owner is told once; another report with 2 ends here, as
    // does a failure before any offer.
    if (Same(offer, service.offer))
        return;
    service.offer = offer;
    service.finder->OnChanged();
}
