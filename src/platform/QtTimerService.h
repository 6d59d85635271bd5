// SPDX-License-Identifier: MIT
#pragma once

#include "services/Timer.h"

// Timers driven by Qt's event loop; an error that a handler lets through reaches the error box
// of the application object (KartixApplication).
class QtTimerService : public TimerService {
public:
    std::unique_ptr<Timer> createTimer() override;
};
