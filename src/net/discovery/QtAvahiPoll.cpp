// SPDX-License-Identifier: MIT
#include "QtAvahiPoll.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdint>

#include <avahi-common/timeval.h>

// Avahi frees a watch or a timeout from inside its own callback, so a callback touches nothing
// of it afterwards, and the Qt object being served then goes by deleteLater. Elsewhere they go
// at once: after the event loop has ended a deleteLater would never come.
struct AvahiWatch {
    int fd;
    AvahiWatchCallback callback;
    void* userdata;
    AvahiWatchEvent happened = AvahiWatchEvent(0);
    QSocketNotifier* read;
    QSocketNotifier* write;
};

struct AvahiTimeout {
    AvahiTimeoutCallback callback;
    void* userdata;
    QTimer* timer;
};

namespace {

// The watch or timeout whose callback runs now; Avahi's callbacks do not nest.
const void* serving = nullptr;

template <typename Object> void Free(Object* object, const void* owner)
{
    if (serving == owner)
        object->deleteLater();
    else
        delete object;
}

void WatchUpdate(AvahiWatch* watch, AvahiWatchEvent events)
{
    watch->read->setEnabled((events & AVAHI_WATCH_IN) != 0);
    watch->write->setEnabled((events & AVAHI_WATCH_OUT) != 0);
}

void Serve(AvahiWatch* watch, AvahiWatchEvent event)
{
    watch->happened = event;
    serving = watch;
    watch->callback(watch, watch->fd, event, watch->userdata);
    serving = nullptr;
}

AvahiWatch* WatchNew(const AvahiPoll*, int fd, AvahiWatchEvent events, AvahiWatchCallback callback,
                     void* userdata)
{
    auto* watch = new AvahiWatch{fd,
                                 callback,
                                 userdata,
                                 AvahiWatchEvent(0),
                                 new QSocketNotifier(fd, QSocketNotifier::Read),
                                 new QSocketNotifier(fd, QSocketNotifier::Write)};
    QObject::connect(watch->read, &QSocketNotifier::activated, watch->read,
                     [watch] { Serve(watch, AVAHI_WATCH_IN); });
    QObject::connect(watch->write, &QSocketNotifier::activated, watch->write,
                     [watch] { Serve(watch, AVAHI_WATCH_OUT); });
    WatchUpdate(watch, events);
    return watch;
}

AvahiWatchEvent WatchGetEvents(AvahiWatch* watch)
{
    return watch->happened;
}

void WatchFree(AvahiWatch* watch)
{
    for (QSocketNotifier* notifier : {watch->read, watch->write}) {
        notifier->setEnabled(false);
        Free(notifier, watch);
    }
    delete watch;
}

void TimeoutUpdate(AvahiTimeout* timeout, const struct timeval* when)
{
    if (!when) {
        timeout->timer->stop();
        return;
    }
    // avahi_age is how long ago the time was, in microseconds; a time to come is negative.
    const std::int64_t waitUs = -avahi_age(when);
    timeout->timer->start(
        static_cast<int>(std::clamp<std::int64_t>((waitUs + 999) / 1000, 0, INT32_MAX)));
}

AvahiTimeout* TimeoutNew(const AvahiPoll*, const struct timeval* when,
                         AvahiTimeoutCallback callback, void* userdata)
{
    auto* timeout = new AvahiTimeout{callback, userdata, new QTimer};
    timeout->timer->setSingleShot(true);
    timeout->timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timeout->timer, &QTimer::timeout, timeout->timer, [timeout] {
        serving = timeout;
        timeout->callback(timeout, timeout->userdata);
        serving = nullptr;
    });
    TimeoutUpdate(timeout, when);
    return timeout;
}

void TimeoutFree(AvahiTimeout* timeout)
{
    timeout->timer->stop();
    Free(timeout->timer, timeout);
    delete timeout;
}

} // namespace

QtAvahiPoll::QtAvahiPoll()
    : api_{this,      WatchNew,   WatchUpdate,   WatchGetEvents,
           WatchFree, TimeoutNew, TimeoutUpdate, TimeoutFree}
{
}
