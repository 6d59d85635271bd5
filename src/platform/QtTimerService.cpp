// SPDX-License-Identifier: MIT
#include "QtTimerService.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

class QtTimer : public Timer {
public:
    explicit QtTimer(const QtTimerService::Guard& guard) : guard_(guard)
    {
        timer_.setTimerType(Qt::PreciseTimer);
        // Not Qt's 0, which would fire on every pass of the loop.
        timer_.setInterval(interval_);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The first call after a pause came after the time that was left: the interval
            // is the whole one again from here.
            if (std::exchange(resuming_, false))
                timer_.setInterval(interval_);
            if (guard_)
                guard_([this] { fire(); });
            else
                fire();
        });
    }
    void setInterval(int ms) override
    {
        interval_ = ms;
        resuming_ = false;
        timer_.setInterval(ms);
        left_ = ms;
    }
    int interval() const override { return interval_; }
    void setEnabled(bool enabled) override
    {
        if (paused_) {
            if (enabled && !held_)
                left_ = interval_;
            held_ = enabled;
        } else if (enabled && !timer_.isActive()) {
            timer_.start();
        } else if (!enabled) {
            resuming_ = false;
            timer_.setInterval(interval_);
            timer_.stop();
        }
    }
    bool isEnabled() const override { return paused_ ? held_ : timer_.isActive(); }
    void setPaused(bool paused) override
    {
        if (paused == paused_)
            return;
        paused_ = paused;
        if (paused) {
            held_ = timer_.isActive();
            left_ = held_ ? std::max(0, timer_.remainingTime()) : interval_;
            timer_.stop();
        } else if (held_) {
            resuming_ = left_ != interval_;
            timer_.start(left_);
        } else {
            timer_.setInterval(interval_);
        }
    }
    bool isPaused() const override { return paused_; }

private:
    QtTimerService::Guard guard_;
    QTimer timer_;
    int interval_ = DefaultInterval;
    bool paused_ = false;
    // While paused: whether the timer is enabled, and the time left to its next call.
    bool held_ = false;
    int left_ = DefaultInterval;
    // Running the time that was left at a pause, not the interval.
    bool resuming_ = false;
};

} // namespace

QtTimerService::QtTimerService(Guard guard) : guard_(std::move(guard)) {}

std::unique_ptr<Timer> QtTimerService::createTimer()
{
    return std::make_unique<QtTimer>(guard_);
}
