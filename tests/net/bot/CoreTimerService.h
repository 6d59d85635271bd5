// SPDX-License-Identifier: MIT
#pragma once

#include "services/Timer.h"

// Timers of Qt's event loop for the programs that play a table without any GUI: the game's own
// service reports errors through its widgets' application object, which these have not.
class CoreTimerService : public TimerService {
public:
    std::unique_ptr<Timer> createTimer() override;
};
