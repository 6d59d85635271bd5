// SPDX-License-Identifier: MIT
#include "DeferredQuitSignals.h"

#include <atomic>

namespace {

// The first signal that came, 0 for none; a handler may only touch a lock-free atomic.
std::atomic<int> arrived{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void MarkSignal(int signal)
{
    int none = 0;
    arrived.compare_exchange_strong(none, signal);
}

} // namespace

DeferredQuitSignals::DeferredQuitSignals()
{
    arrived = 0;
    struct sigaction action = {};
    action.sa_handler = MarkSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted writes go on; the work stops at its next step.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signals.size(); ++i) {
        sigaction(Signals[i], nullptr, &previous_[i]);
        // A program started with nohup or in the background ignores some of them on purpose.
        if (previous_[i].sa_handler == SIG_IGN)
            continue;
        taken_[i] = sigaction(Signals[i], &action, nullptr) == 0;
    }
}

DeferredQuitSignals::~DeferredQuitSignals()
{
    for (std::size_t i = 0; i < Signals.size(); ++i) {
        if (taken_[i])
            sigaction(Signals[i], &previous_[i], nullptr);
    }
    if (const int signal = arrived.exchange(0))
        std::raise(signal);
}

bool DeferredQuitSignals::Arrived()
{
    return arrived != 0;
}
