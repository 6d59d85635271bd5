// SPDX-License-Identifier: MIT
#include "ManualTimerService.h"

#include <algorithm>

// Timers that run on the service's manual clock. Each one registers itself when made, keeps its
// own due time and unregisters when destroyed, so the service must outlive its timers. Advancing
// picks the earliest due timer, moves the clock to that due time and ticks it, until none is due
// within the span.
class ManualTimerService::ManualTimer : public Timer {
public:
    explicit ManualTimer(ManualTimerService& service) : service_(service)
    {
        service_.timers_.push_back(this);
    }
    ~ManualTimer() override { std::erase(service_.timers_, this); }

    void setInterval(int ms) override
    {
        interval_ = ms;
        if (enabled_)
            arm();
    }
    int interval() const override { return interval_; }
    void setEnabled(bool enabled) override
    {
        if (enabled && !enabled_)
            arm();
        enabled_ = enabled;
    }
    bool isEnabled() const override { return enabled_; }
    void setPaused(bool paused) override
    {
        if (paused == paused_)
            return;
        paused_ = paused;
        if (paused) {
            pausedAt_ = service_.now_;
            return;
        }
        // Moves the due time by the length of the pause: due at 100, paused at 40 and resumed at
        // 70, it fires at 130.
        dueAt_ += service_.now_ - pausedAt_;
        order_ = ++service_.sequence_;
    }
    bool isPaused() const override { return paused_; }

    // While paused the due time counts from the start of the pause, which resuming moves.
    void arm()
    {
        dueAt_ = (paused_ ? pausedAt_ : service_.now_) + interval_;
        order_ = ++service_.sequence_;
    }
    bool dueBy(qint64 until) const
    {
        // An interval of 0 never comes due, since rearming it at the same time would keep
        // advance() looping.
        return enabled_ && !paused_ && interval_ > 0 && dueAt_ <= until;
    }
    bool before(const ManualTimer& other) const
    {
        return dueAt_ != other.dueAt_ ? dueAt_ < other.dueAt_ : order_ < other.order_;
    }
    qint64 dueAt() const { return dueAt_; }
    void tick()
    {
        // Armed first because the handler may free this timer, so no member is touched after it
        // has run.
        arm();
        if (service_.guard_)
            service_.guard_([this] { fire(); });
        else
            fire();
    }

private:
    ManualTimerService& service_;
    int interval_ = DefaultInterval;
    bool enabled_ = false;
    bool paused_ = false;
    qint64 pausedAt_ = 0;
    qint64 dueAt_ = 0;
    quint64 order_ = 0;
};

std::unique_ptr<Timer> ManualTimerService::createTimer()
{
    return std::make_unique<ManualTimer>(*this);
}

ManualTimerService::ManualTimer* ManualTimerService::nextDue(qint64 until) const
{
    ManualTimer* next = nullptr;
    for (ManualTimer* timer : timers_) {
        if (timer->dueBy(until) && (next == nullptr || timer->before(*next)))
            next = timer;
    }
    return next;
}

void ManualTimerService::advance(qint64 ms)
{
    const qint64 until = now_ + ms;
    // Searched anew after each tick, as a handler may change the timers. With one timer of 30 ms
    // armed at 0, advance(100) ticks at 30, 60 and 90.
    while (ManualTimer* timer = nextDue(until)) {
        now_ = timer->dueAt();
        timer->tick();
    }
    now_ = until;
}

int ManualTimerService::enabledCount() const
{
    return static_cast<int>(
        std::count_if(timers_.begin(), timers_.end(), [](auto* t) { return t->isEnabled(); }));
}
