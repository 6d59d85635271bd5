// SPDX-License-Identifier: MIT
#pragma once

#include "ManualTimerService.h"
#include "services/Sounds.h"

#include <vector>

// Records every sound played with the time of the manual clock it was played at.
class RecordingSounds : public SoundService {
public:
    struct Played {
        Sound sound;
        qint64 at;
        bool operator==(const Played&) const = default;
    };

    explicit RecordingSounds(const ManualTimerService& clock) : clock_(clock) {}
    void Play(Sound sound) override { played.push_back({sound, clock_.now()}); }

    std::vector<Played> played;

private:
    const ManualTimerService& clock_;
};
