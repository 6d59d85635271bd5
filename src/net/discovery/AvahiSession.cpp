// SPDX-License-Identifier: MIT
#include "AvahiSession.h"

#include <avahi-common/error.h>

namespace {

// A new client waits by itself for a daemon that restarts; the pause only keeps a client that
// fails at once (no bus, say) from being remade in a loop.
constexpr int RetryMs = 1000;

} // namespace

std::unique_ptr<AvahiSession> AvahiSession::Open()
{
    std::unique_ptr<AvahiSession> session(new AvahiSession);
    if (!session->Connect())
        return nullptr;
    session->reconnect_.setSingleShot(true);
    QObject::connect(&session->reconnect_, &QTimer::timeout, [self = session.get()] {
        if (!self->Connect())
            self->reconnect_.start(RetryMs);
    });
    return session;
}

AvahiSession::~AvahiSession()
{
    if (client_)
        avahi_client_free(client_);
}

AvahiClientState AvahiSession::State() const
{
    return client_ ? avahi_client_get_state(client_) : AVAHI_CLIENT_CONNECTING;
}

bool AvahiSession::Connect()
{
    int error = 0;
    // The client reports its first state from inside avahi_client_new, before it returns.
    AvahiClient* client = avahi_client_new(poll_.Api(), AVAHI_CLIENT_NO_FAIL,
                                           &AvahiSession::StateChanged, this, &error);
    if (!client)
        return false;
    client_ = client;
    return true;
}

void AvahiSession::StateChanged(AvahiClient* client, AvahiClientState state, void* self)
{
    auto& session = *static_cast<AvahiSession*>(self);
    session.client_ = client;
    if (state != AVAHI_CLIENT_FAILURE) {
        session.OnState(state);
        return;
    }
    // Not freed inside its own callback, whose caller goes on using it; until then it is idle.
    QMetaObject::invokeMethod(
        &session.reconnect_,
        [&session] {
            if (session.client_)
                avahi_client_free(session.client_);
            session.client_ = nullptr;
            session.reconnect_.start(RetryMs);
        },
        Qt::QueuedConnection);
    session.OnLost();
}
