// SPDX-License-Identifier: MIT
#include "AfterFirstPaint.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window that counts its paints.
class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// How often the work ran, and how often the window had painted by its first run.
struct Runs {
    int count = 0;
    // -1 means the work has not run yet; 0 would mean that it ran before the first paint.
    int paintsBefore = -1;
};

// The returned function holds references, so runs and window must outlive it.
std::function<void()> Counting(Runs& runs, const CountingWindow& window)
{
    return [&runs, &window] {
        // Tests the count from before this run, so later runs leave paintsBefore alone.
        if (runs.count++ == 0)
            runs.paintsBefore = window.paints;
    };
}

} // namespace

TEST(AfterFirstPaint, RunsOnceFromTheEventLoopAfterTheWindowHasPainted)
{
    CountingWindow window;
    window.resize(120, 80);
    // Creates the native window while it is still hidden, so that it exists before AfterFirstPaint
    // is called.
    window.winId();
    Runs runs;
    AfterFirstPaint(window, Counting(runs, window));
    window.show();
    EXPECT_EQ(runs.count, 0) << "not while the window is being shown";

    ASSERT_TRUE(QTest::qWaitFor([&] { return runs.count > 0; }));
    EXPECT_GE(runs.paintsBefore, 1);
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Gives work wrongly queued by the second showing a chance to run before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(runs.count, 1) << "a later exposure runs nothing";
}

TEST(AfterFirstPaint, AWindowOnTheScreenAlreadyRunsItAtTheNextTurnOfTheEventLoop)
{
    CountingWindow window;
    window.resize(120, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Runs runs;
    AfterFirstPaint(window, Counting(runs, window));
    // Even for a window already exposed, the call itself must not run the work.
    EXPECT_EQ(runs.count, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs.count > 0; }));
    EXPECT_EQ(runs.count, 1);
}

TEST(AfterFirstPaint, NothingRunsForAWindowThatIsGoneBefore)
{
    auto window = std::make_unique<CountingWindow>();
    window->winId();
    bool ran = false;
    AfterFirstPaint(*window, [&ran] { ran = true; });
    window->show();
    // Destroyed before the event loop has turned, so the waiting work has to be dropped with the
    // window.
    window.reset();
    QCoreApplication::processEvents();
    // A second round runs what the first may have posted.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}
