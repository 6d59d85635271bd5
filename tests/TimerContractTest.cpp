// SPDX-License-Identifier: MIT
#include "QtTimerService.h"
#include "core/KartixError.h"
#include "support/TestPlatform.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// A timer service with what the contract needs to drive it without waiting: the shortest
// interval its timers fire at, and a step that fires the timers due at that interval.
class Engine {
public:
    virtual ~Engine() = default;
    virtual TimerService& Service() = 0;
    virtual int ShortestInterval() const = 0;
    virtual void FireDue() = 0;
};

// Time moves by hand: advancing by 1 matches the interval of 1, so one FireDue is one interval.
// The timers belong to the TestPlatform, which must outlive this engine.
class ManualEngine : public Engine {
public:
    explicit ManualEngine(ManualTimerService& timers) : timers_(timers) {}
    TimerService& Service() override { return timers_; }
    int ShortestInterval() const override { return 1; }
    void FireDue() override { timers_.advance(1); }

private:
    ManualTimerService& timers_;
};

// Qt's timers of interval 0 are due on every pass of the event loop.
class QtEngine : public Engine {
public:
    TimerService& Service() override { return timers_; }
    int ShortestInterval() const override { return 0; }
    void FireDue() override { QCoreApplication::processEvents(); }

private:
    QtTimerService timers_;
};

// A factory rather than an engine, so that every test starts with a fresh one. The platform is
// handed in because the manual timers live there; the Qt engine ignores it.
struct EngineCase {
    std::string name;
    std::function<std::unique_ptr<Engine>(TestPlatform&)> make;
};

// GoogleTest finds this by its name when it prints a parameter; without it a failure would show
// the raw bytes of the struct.
void PrintTo(const EngineCase& engine, std::ostream* out)
{
    *out << engine.name;
}

class TimerContract : public ::testing::TestWithParam<EngineCase> {
protected:
    // A timer of the shortest interval that runs the handler.
    std::unique_ptr<Timer> ShortTimer(std::function<void()> handler)
    {
        auto timer = engine->Service().createTimer();
        timer->setInterval(engine->ShortestInterval());
        timer->setHandler(std::move(handler));
        return timer;
    }

    // Must stay above engine, which is made from it and may refer to its timers until destroyed.
    TestPlatform env;
    std::unique_ptr<Engine> engine = GetParam().make(env);
};

} // namespace

TEST_P(TimerContract, NewTimerIsDisabledWithAnIntervalOf1000Ms)
{
    // Made directly, since ShortTimer would overwrite the interval checked here.
    const auto timer = engine->Service().createTimer();
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_FALSE(timer->isEnabled());
}

// Timers due at the same time fire in the order they were started, so a restart would move
// the first timer behind the second.
TEST_P(TimerContract, EnablingAnEnabledTimerDoesNotRestartIt)
{
    std::string order;
    std::unique_ptr<Timer> first;
    std::unique_ptr<Timer> second;
    // Each handler switches its own timer off, so one letter stands for one firing and the string
    // shows the order. A restart of the first timer would give "BA".
    first = ShortTimer([&] {
        order += 'A';
        first->setEnabled(false);
    });
    second = ShortTimer([&] {
        order += 'B';
        second->setEnabled(false);
    });
    first->setEnabled(true);
    second->setEnabled(true);
    first->setEnabled(true);
    EXPECT_TRUE(first->isEnabled());
    engine->FireDue();
    EXPECT_EQ(order, "AB");
}

TEST_P(TimerContract, HandlerMayFreeItsOwnTimer)
{
    int calls = 0;
    std::unique_ptr<Timer> timer;
    // The count goes up after the reset on purpose: the lambda still reads its captures then, so a
    // service has to keep the handler alive until it returns, even when its timer is gone. The
    // second FireDue shows that nothing calls the freed timer.
    timer = ShortTimer([&] {
        timer.reset();
        ++calls;
    });
    timer->setEnabled(true);
    engine->FireDue();
    engine->FireDue();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timer, nullptr);
}

TEST_P(TimerContract, ErrorOfAHandlerReachesTheErrorBoxAndTheTimerGoesOn)
{
    int calls = 0;
    // Throws on the first call alone, so that the second one can prove the timer survived. The
    // message is thrown without a full stop and shown with one.
    const auto timer = ShortTimer([&] {
        if (++calls == 1)
            throw KartixError(QStringLiteral("Hodiny se zastavily"));
    });
    timer->setEnabled(true);
    engine->FireDue();
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].kind, ScriptedDialogs::Kind::Error);
    EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("Hodiny se zastavily."));
    EXPECT_EQ(env.dialogs.messages[0].caption, QStringLiteral("Kartix"));
    EXPECT_TRUE(timer->isEnabled());
    engine->FireDue();
    EXPECT_EQ(calls, 2);
}

// Enabled and paused are separate states that may be set in either order: one timer is paused
// after it is enabled, the other before.
TEST_P(TimerContract, PausedTimerCallsNothingAndGoesOnWhenResumed)
{
    int calls = 0;
    const auto timer = ShortTimer([&] { ++calls; });
    const auto later = ShortTimer([&] { ++calls; });
    timer->setEnabled(true);
    timer->setPaused(true);
    later->setPaused(true);
    later->setEnabled(true);
    EXPECT_TRUE(timer->isEnabled() && timer->isPaused() && later->isEnabled());
    engine->FireDue();
    engine->FireDue();
    EXPECT_EQ(calls, 0);
    timer->setPaused(false);
    later->setPaused(false);
    EXPECT_FALSE(timer->isPaused());
    // Two intervals passed while paused, yet each timer fires just once here: missed calls are not
    // made up for.
    engine->FireDue();
    EXPECT_EQ(calls, 2);
    engine->FireDue();
    EXPECT_EQ(calls, 4) << "every interval again";
    timer->setPaused(true);
    timer->setEnabled(false);
    timer->setPaused(false);
    EXPECT_FALSE(timer->isEnabled()) << "disabled while paused stays disabled";
}

// Runs every test of the contract once per engine. The names become part of the test names, so
// they must be unique and hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Engines, TimerContract,
    ::testing::Values(
        EngineCase{"ManualTimerService",
                   [](TestPlatform& env) { return std::make_unique<ManualEngine>(env.timers); }},
        EngineCase{"QtTimerService", [](TestPlatform&) { return std::make_unique<QtEngine>(); }}),
    [](const ::testing::TestParamInfo<EngineCase>& info) { return info.param.name; });
