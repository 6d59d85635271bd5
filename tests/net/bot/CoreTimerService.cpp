// SPDX-License-Identifier: MIT
#include "CoreTimerService.h"

#include <QTimer>

#include <algorithm>

namespace {

// Puts a QTimer of the event loop behind the Timer interface and adds a pause that keeps the time
// left. While running, the QTimer itself tells whether the timer is enabled; while paused it is
// stopped, and held_ and left_ stand in for it. Resuming starts the QTimer with the time left, and
// the first timeout after that puts the full interval back before it calls fire().
class CoreTimer : public Timer {
public:
    CoreTimer()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(interval_);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The first call after a pause came after the time that was left.
            if (timer_.interval() != interval_)
                timer_.setInterval(interval_);
            fire();
        });
    }
    void setInterval(int ms) override
    {
        interval_ = ms;
        timer_.setInterval(ms);
        left_ = ms;
    }
    int interval() const override { return interval_; }
    void setEnabled(bool enabled) override
    {
        // A paused timer takes only a note of the request. Enabling one that was off gives it a
        // full interval, while enabling one already held keeps its time left.
        if (paused_) {
            if (enabled && !held_)
                left_ = interval_;
            held_ = enabled;
        } else if (enabled && !timer_.isActive()) {
            timer_.start(interval_);
        } else if (!enabled) {
            timer_.stop();
        }
    }
    bool isEnabled() const override { return paused_ ? held_ : timer_.isActive(); }
    void setPaused(bool paused) override
    {
        // A second pause in a row would read the stopped QTimer and lose held_.
        if (paused == paused_)
            return;
        paused_ = paused;
        if (paused) {
            held_ = timer_.isActive();
            left_ = held_ ? std::max(0, timer_.remainingTime()) : interval_;
            timer_.stop();
        } else if (held_) {
            // Starting with a time also changes the QTimer's interval: with 400 of 1000 ms left it
            // becomes 400, which the timeout handler notices and sets back to 1000.
            timer_.start(left_);
        }
    }
    bool isPaused() const override { return paused_; }

private:
    QTimer timer_;
    int interval_ = DefaultInterval;
    bool paused_ = false;
    // While paused: whether the timer is enabled, and the time left to its next call.
    bool held_ = false;
    int left_ = DefaultInterval;
};

} // namespace

std::unique_ptr<Timer> CoreTimerService::createTimer()
{
    return std::make_unique<CoreTimer>();
}
