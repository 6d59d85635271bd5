// SPDX-License-Identifier: MIT
#pragma once

#include "services/Timer.h"

#include <QtGlobal>

#include <functional>
#include <vector>

// Timers on a clock that moves only when a test advances it. Due timers fire in time order,
// also timers that a handler enables meanwhile, and a handler may free any timer.
class ManualTimerService : public TimerService {
public:
    std::unique_ptr<Timer> createTimer() override;
    void advance(qint64 ms);
    qint64 now() const { return now_; }
    int enabledCount() const;
    // Runs every handler, so that its errors can go to the error box as with the program's
    // timers; without one a handler's error leaves advance().
    using Guard = std::function<void(const std::function<void()>& handler)>;
    void setGuard(Guard guard) { guard_ = std::move(guard); }

private:
    class ManualTimer;
    friend class ManualTimer;

    ManualTimer* nextDue(qint64 until) const;

    Guard guard_;
    std::vector<ManualTimer*> timers_;
    qint64 now_ = 0;
    quint64 sequence_ = 0;
};
