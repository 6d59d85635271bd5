// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <csignal>

// While an instance lives, a SIGTERM, SIGINT or SIGHUP only marks that it came, so that the
// work under way can stop at its next step and clean up after itself. The destructor puts the
// earlier handling back and raises the signal again, so that it ends the program, or reaches
// the program's own handler, as it would have. A signal that was ignored stays ignored. One
// instance at a time.
class DeferredQuitSignals {
public:
    DeferredQuitSignals();
    ~DeferredQuitSignals();
    DeferredQuitSignals(const DeferredQuitSignals&) = delete;
    DeferredQuitSignals& operator=(const DeferredQuitSignals&) = delete;

    // Whether a quit signal came while the instance lives.
    static bool Arrived();

private:
    static constexpr std::array<int, 3> Signals{SIGTERM, SIGINT, SIGHUP};
    std::array<struct sigaction, Signals.size()> previous_{};
    std::array<bool, Signals.size()> taken_{};
};
