// SPDX-License-Identifier: MIT
#include "support/ManualTimerService.h"

#include <gtest/gtest.h>

#include <string>

// Steps the hand-driven clock of ManualTimerService with advance() and checks which handlers run,
// in what order and at what time. Each test creates timers with an interval and a handler, enables
// them and then moves the clock; the logs pair a letter with the time at which its handler ran.
TEST(ManualTimerService, FiresDueTimersInTimeOrderIncludingOnesEnabledMeanwhile)
{
    ManualTimerService timers;
    std::string log;
    const auto note = [&](char timer) {
        log += timer;
        log += std::to_string(timers.now());
        log += ' ';
    };
    auto slow = timers.createTimer();
    auto fast = timers.createTimer();
    auto late = timers.createTimer();
    slow->setInterval(300);
    fast->setInterval(100);
    late->setInterval(50);
    slow->setHandler([&] { note('S'); });
    fast->setHandler([&] {
        note('F');
        // Armed from inside advance(): 100 + 50 makes it due at 150, still within the same call.
        // The arming at 300 is due at 350, beyond the end.
        late->setEnabled(true);
    });
    late->setHandler([&] {
        note('L');
        late->setEnabled(false);
    });
    slow->setEnabled(true);
    fast->setEnabled(true);
    timers.advance(300);
    EXPECT_EQ(log, "F100 L150 F200 L250 S300 F300 ");
    EXPECT_EQ(timers.now(), 300);
}

TEST(ManualTimerService, EnablingAnEnabledTimerDoesNotRestartIt)
{
    ManualTimerService timers;
    int fired = 0;
    auto timer = timers.createTimer();
    timer->setInterval(100);
    timer->setHandler([&] { ++fired; });
    timer->setEnabled(true);
    timers.advance(60);
    // Had this restarted the interval, the timer would be due at 160 and the clock, stopping at
    // 100, would fire nothing.
    timer->setEnabled(true);
    timers.advance(40);
    EXPECT_EQ(fired, 1);
}

TEST(ManualTimerService, HandlerMayFreeItsOwnAndOtherTimers)
{
    ManualTimerService timers;
    auto a = timers.createTimer();
    auto b = timers.createTimer();
    int fired = 0;
    for (auto* t : {a.get(), b.get()}) {
        t->setInterval(10);
        t->setEnabled(true);
    }
    a->setHandler([&] {
        ++fired;
        // The handler still reads its capture of b after freeing its own timer; b, due at the same
        // 10, must then not fire.
        a.reset();
        b.reset();
    });
    b->setHandler([&] { ++fired; });
    timers.advance(100);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timers.enabledCount(), 0);
}

TEST(ManualTimerService, PausedTimerResumesWithTheTimeThatWasLeft)
{
    ManualTimerService timers;
    std::string log;
    auto timer = timers.createTimer();
    auto held = timers.createTimer();
    timer->setInterval(1000);
    held->setInterval(500);
    timer->setHandler([&] { log += "T" + std::to_string(timers.now()) + ' '; });
    held->setHandler([&] { log += "H" + std::to_string(timers.now()) + ' '; });
    timer->setEnabled(true);
    timers.advance(300);
    timer->setPaused(true);
    held->setPaused(true);
    timers.advance(2000);
    // Enabled during the pause: the whole interval from the end of the pause.
    held->setEnabled(true);
    timers.advance(5000);
    // 700 of the 1000 were left, so from 7300 the timer is due at 8000, while held starts its
    // whole 500 and is due at 7800.
    timer->setPaused(false);
    held->setPaused(false);
    timers.advance(2000);
    EXPECT_EQ(log, "H7800 T8000 H8300 H8800 T9000 H9300 ");
}
