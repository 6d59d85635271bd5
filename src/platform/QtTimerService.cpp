// SPDX-License-Identifier: MIT
#include "QtTimerService.h"

#include "KartixApplication.h"

#include <QTimer>

namespace {

// A Timer on top of QTimer: each timeout calls fire() through KartixApplication::Guard.
// createTimer() hands the caller a stopped timer with the default interval, which needs a running
// event loop to fire.
class QtTimer : public Timer {
public:
    QtTimer()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        // Not Qt's 0, which would fire on every pass of the loop.
        timer_.setInterval(DefaultInterval);
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { KartixApplication::Guard([this] { fire(); }); });
    }
    void setInterval(int ms) override { timer_.setInterval(ms); }
    int interval() const override { return timer_.interval(); }
    void setEnabled(bool enabled) override
    {
        // Enabling a running timer leaves it alone: start() would begin the interval anew, and
        // frequent calls could keep it from firing.
        if (enabled && !timer_.isActive())
            timer_.start();
        else if (!enabled)
            timer_.stop();
    }
    bool isEnabled() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<Timer> QtTimerService::createTimer()
{
    return std::make_unique<QtTimer>();
}
