// SPDX-License-Identifier: MIT
#pragma once

#include "services/Timer.h"

class ErrorReporter;

#include <QtGlobal>

#include <vector>

// Timers on a clock that moves only when a test advances it. Due timers fire in time order,
// also timers that a handler enables meanwhile, and a handler may free any timer.
class ManualTimerService : public TimerService {
public:
    std::unique_ptr<Timer> createTimer() override;
    void advance(qint64 ms);
    qint64 now() const { return now_; }
    int enabledCount() const;
    // Handlers' errors go to the error box, as with the program's timers.
    void setErrorReporter(const ErrorReporter* errors) { errors_ = errors; }

private:
    class ManualTimer;
    friend class ManualTimer;

    ManualTimer* nextDue(qint64 until) const;

    const ErrorReporter* errors_ = nullptr;
    std::vector<ManualTimer*> timers_;
    qint64 now_ = 0;
    quint64 sequence_ = 0;
};
