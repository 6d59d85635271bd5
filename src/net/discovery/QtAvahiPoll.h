// SPDX-License-Identifier: MIT
#pragma once

#include <avahi-common/watch.h>

// Avahi's event loop as the Qt thread's own: its sockets become QSocketNotifiers and its
// wake-ups single-shot QTimers, so that every callback of the daemon's client runs on the
// thread that owns the game's objects, and nothing waits on another thread. It must outlive
// every client made on it.
class QtAvahiPoll {
public:
    QtAvahiPoll();
    QtAvahiPoll(const QtAvahiPoll&) = delete;
    QtAvahiPoll& operator=(const QtAvahiPoll&) = delete;

    const AvahiPoll* Api() const { return &api_; }

private:
    AvahiPoll api_;
};
