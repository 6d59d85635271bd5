// SPDX-License-Identifier: MIT
#pragma once

#include "services/Timer.h"

#include <functional>

// Timers driven by Qt's event loop, with Qt Core alone. Each call of a handler runs through the
// guard, which decides what becomes of an error it lets through: the game's reaches the error
// box of the application object (KartixApplication::Guard); without a guard it passes on.
class QtTimerService : public TimerService {
public:
    using Guard = std::function<void(const std::function<void()>&)>;

    explicit QtTimerService(Guard guard = {});
    std::unique_ptr<Timer> createTimer() override;

private:
    Guard guard_;
};
