// SPDX-License-Identifier: MIT
#pragma once

#include "QtAvahiPoll.h"
#include "core/EventSlot.h"

#include <QTimer>

#include <memory>

#include <avahi-client/client.h>

// One client of the system's Avahi daemon on the Qt thread. It waits for a daemon that is not
// running yet and makes a new client when the daemon goes away, so that a restarted daemon is
// used again; the owner only learns when the daemon is there to be used and when it is not.
class AvahiSession {
public:
    // nullptr when no client can be made at all (no system bus).
    static std::unique_ptr<AvahiSession> Open();
    ~AvahiSession();
    AvahiSession(const AvahiSession&) = delete;
    AvahiSession& operator=(const AvahiSession&) = delete;

    // nullptr between clients.
    AvahiClient* Client() const { return client_; }
    AvahiClientState State() const;

    // The client is running, or its host name was taken and it registers anew.
    EventSlot<AvahiClientState> OnState;
    // The daemon went away: everything made on the client is freed with it right after, so the
    // owner forgets it now.
    EventSlot<> OnLost;

private:
    AvahiSession() = default;
    bool Connect();
    static void StateChanged(AvahiClient* client, AvahiClientState state, void* self);

    QtAvahiPoll poll_;
    AvahiClient* client_ = nullptr;
    // A new client is made outside the callback of the one that failed.
    QTimer reconnect_;
};
