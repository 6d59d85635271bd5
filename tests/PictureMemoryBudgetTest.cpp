// SPDX-License-Identifier: MIT
#include "bitmaps/PictureMemoryBudget.h"

#include <QSemaphore>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// Eight readers want 1000 each from a budget of 3000; holding counts the leases handed out, and
// proceed lets one reader end and give its share back.
TEST(PictureMemoryBudget, ReadersOnManyThreadsWaitForTheirShareAndNeverHoldMoreThanTheBudget)
{
    constexpr qint64 Share = 1000;
    constexpr int Readers = 8;
    PictureMemoryBudget budget(3 * Share);
    // Acquire must refuse 3001 at once with an empty lease: no release could ever make room for
    // it, so waiting would not end.
    EXPECT_FALSE(budget.Acquire(3 * Share + 1)) << "more than the whole budget is never had";

    // Each reader holds its share until it is let go, so those that wait pile up behind them.
    QSemaphore holding;
    QSemaphore proceed;
    std::atomic<int> held = 0;
    std::atomic<int> mostHeld = 0;
    std::vector<std::thread> readers;
    for (int i = 0; i < Readers; ++i)
        readers.emplace_back([&] {
            const PictureMemoryBudget::Lease lease = budget.Acquire(Share);
            const int now = ++held;
            for (int most = mostHeld; now > most && !mostHeld.compare_exchange_weak(most, now);) {
            }
            holding.release();
            proceed.acquire();
            // Counted down before the lease dies at the end of the lambda, so held cannot run
            // ahead of the leases in force.
            --held;
        });
    for (int i = 0; i < 3; ++i)
        holding.acquire();
    EXPECT_EQ(budget.InUse(), 3 * Share);
    for (int i = 3; i < Readers; ++i) {
        proceed.release();
        holding.acquire();
    }
    proceed.release(3);
    for (std::thread& reader : readers)
        reader.join();

    EXPECT_EQ(mostHeld, 3);
    EXPECT_EQ(budget.Peak(), 3 * Share);
    EXPECT_EQ(budget.InUse(), 0);
}

TEST(PictureMemoryBudget, ALeaseGivesItsShareBackOnceWhereverItIsMoved)
{
    PictureMemoryBudget budget(100);
    {
        PictureMemoryBudget::Lease first = budget.Acquire(60);
        PictureMemoryBudget::Lease second = std::move(first);
        EXPECT_FALSE(first);
        EXPECT_TRUE(second);
        EXPECT_EQ(budget.InUse(), 60);
        // Both leases live for a moment, 60 + 40 = 100, which is the peak; the move assignment
        // then gives the old 60 back and leaves 40.
        second = budget.Acquire(40);
        EXPECT_EQ(budget.InUse(), 40);
    }
    EXPECT_EQ(budget.InUse(), 0);
    EXPECT_EQ(budget.Peak(), 100);
}
