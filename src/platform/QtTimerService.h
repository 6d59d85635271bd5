// SPDX-License-Identifier: MIT
#pragma once

#include "services/Timer.h"

class ErrorReporter;

// Timers driven by Qt's event loop; an error that a handler lets through goes to the error box.
class QtTimerService : public TimerService {
public:
    explicit QtTimerService(const ErrorReporter& errors) : errors_(errors) {}
    std::unique_ptr<Timer> createTimer() override;

private:
    const ErrorReporter& errors_;
};
