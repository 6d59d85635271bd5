// SPDX-License-Identifier: MIT
#include "PictureMemoryBudget.h"

#include <QMutexLocker>

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace {

// Enough for one picture at the largest size Qt's decoder allocates (128 MiB of 32-bit pixels)
// or for several smaller ones at once; never more, whatever the number of cores.
constexpr qint64 SharedBytes = qint64(128) << 20;
constexpr int GivenBackBytes = 1 << 20;

} // namespace

PictureMemoryBudget::Lease::Lease(Lease&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0))
{
}

PictureMemoryBudget::Lease& PictureMemoryBudget::Lease::operator=(Lease&& other) noexcept
{
    if (this != &other) {
        Return();
        budget_ = std::exchange(other.budget_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

PictureMemoryBudget::Lease::~Lease()
{
    Return();
}

void PictureMemoryBudget::Lease::Return()
{
    if (budget_)
        budget_->Release(bytes_);
    budget_ = nullptr;
    bytes_ = 0;
}

PictureMemoryBudget& PictureMemoryBudget::Shared()
{
    static PictureMemoryBudget shared(SharedBytes);
    // The allocator keeps a freed block of up to 32 MiB in the arena of the thread that freed it,
    // for that thread's next use, so every loading thread would go on holding a whole picture
    // and the memory would grow with the threads (690 MiB on 16 threads for this budget of 128).
    // Blocks from a MiB up are given back to the system when freed, so what the budget lets out
    // is all that is held.
    static const bool givenBack = mallopt(M_MMAP_THRESHOLD, GivenBackBytes) == 1;
    Q_UNUSED(givenBack);
    return shared;
}

PictureMemoryBudget::Lease PictureMemoryBudget::Acquire(qint64 bytes)
{
    if (bytes > total_)
        return {};
    QMutexLocker lock(&mutex_);
    while (inUse_ + bytes > total_)
        freed_.wait(&mutex_);
    inUse_ += bytes;
    peak_ = std::max(peak_, inUse_);
    return {this, bytes};
}

qint64 PictureMemoryBudget::InUse() const
{
    QMutexLocker lock(&mutex_);
    return inUse_;
}

qint64 PictureMemoryBudget::Peak() const
{
    QMutexLocker lock(&mutex_);
    return peak_;
}

void PictureMemoryBudget::Release(qint64 bytes)
{
    QMutexLocker lock(&mutex_);
    inUse_ -= bytes;
    freed_.wakeAll();
}
