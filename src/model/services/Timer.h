// SPDX-License-Identifier: MIT
#pragma once

#include "core/EventSlot.h"

#include <functional>
#include <memory>

// A repeating timer, created disabled with an interval of 1000 ms: while enabled it calls its
// handler every Interval milliseconds. Enabling a timer that is already enabled does not
// restart its interval.
class Timer {
public:
    using Handler = std::function<void()>;
    static constexpr int DefaultInterval = 1000;

    virtual ~Timer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    // A paused timer calls nothing and keeps the time left to its next call; resumed, it calls
    // after that time, then every interval again. Pausing leaves isEnabled as it is, and a
    // timer enabled or given an interval while paused waits the whole interval once resumed.
    virtual void setPaused(bool paused) = 0;
    virtual bool isPaused() const = 0;
    void setHandler(Handler handler) { handler_ = std::move(handler); }

protected:
    // The handler may free this timer: nothing of the timer is touched after it.
    void fire() const { handler_(); }

private:
    EventSlot<> handler_;
};

class TimerService {
public:
    virtual ~TimerService() = default;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};
