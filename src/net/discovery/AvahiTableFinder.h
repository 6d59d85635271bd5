// SPDX-License-Identifier: MIT
#pragma once

#include "AvahiSession.h"
#include "links/NetworkLinks.h"

#include <QByteArray>

#include <list>
#include <memory>
#include <optional>

#include <avahi-client/lookup.h>

// The `_kartix._tcp` services the daemon sees, each resolved and kept resolved, so that a table
// whose seats change is shown anew. Empty while there is no daemon.
class AvahiTableFinder : public TableFinder {
public:
    explicit AvahiTableFinder(std::unique_ptr<AvahiSession> session);
    ~AvahiTableFinder() override;

    QList<TableOffer> Tables() const override;

private:
    // One service as one interface and address family found it.
    struct Service {
        AvahiTableFinder* finder;
        AvahiIfIndex interface;
        AvahiProtocol protocol;
        QByteArray name;
        QByteArray type;
        QByteArray domain;
        AvahiServiceResolver* resolver = nullptr;
        std::optional<TableOffer> offer;
    };

    void Browse();
    void Forget();
    static void Browsed(AvahiServiceBrowser* browser, AvahiIfIndex interface,
                        AvahiProtocol protocol, AvahiBrowserEvent event, const char* name,
                        const char* type, const char* domain, AvahiLookupResultFlags flags,
                        void* self);
    static void Resolved(AvahiServiceResolver* resolver, AvahiIfIndex interface,
                         AvahiProtocol protocol, AvahiResolverEvent event, const char* name,
                         const char* type, const char* domain, const char* hostName,
                         const AvahiAddress* address, uint16_t port, AvahiStringList* txt,
                         AvahiLookupResultFlags flags, void* service);

    std::unique_ptr<AvahiSession> session_;
    AvahiServiceBrowser* browser_ = nullptr;
    // A list, so that each service stays where its resolver's callback finds it.
    std::list<Service> services_;
};
