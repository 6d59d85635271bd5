// SPDX-License-Identifier: MIT
#pragma once

#include <QMutex>
#include <QWaitCondition>
#include <QtGlobal>

// The memory that the readers of pictures share for what they must hold whole while they read
// a picture. A reader waits until its share is free, so however many threads read at once,
// together they never hold more than the budget; a picture that needs more than the whole
// budget is refused at once. The game's bitmap readers share one (Shared()), the set maker's
// readers of photos another of their own size.
class PictureMemoryBudget {
public:
    // The share of one reader, given back when the lease ends.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&& other) noexcept;
        ~Lease();
        explicit operator bool() const { return budget_ != nullptr; }

    private:
        friend class PictureMemoryBudget;
        Lease(PictureMemoryBudget* budget, qint64 bytes) : budget_(budget), bytes_(bytes) {}
        void Return();

        PictureMemoryBudget* budget_ = nullptr;
        qint64 bytes_ = 0;
    };

    explicit PictureMemoryBudget(qint64 bytes) : total_(bytes) {}
    PictureMemoryBudget(const PictureMemoryBudget&) = delete;
    PictureMemoryBudget& operator=(const PictureMemoryBudget&) = delete;

    // The budget that every reader of the game's pictures shares.
    static PictureMemoryBudget& Shared();

    // Waits until the bytes are free and holds them; an empty lease, at once, when they are
    // more than the whole budget.
    Lease Acquire(qint64 bytes);

    qint64 Total() const { return total_; }
    qint64 InUse() const;
    // The most that was held at once.
    qint64 Peak() const;

private:
    void Release(qint64 bytes);

    const qint64 total_;
    mutable QMutex mutex_;
    QWaitCondition freed_;
    qint64 inUse_ = 0;
    qint64 peak_ = 0;
};
