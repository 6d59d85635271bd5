// SPDX-License-Identifier: MIT
#pragma once

#include "ManualTimerService.h"
#include "services/Sounds.h"

#include <ostream>
#include <vector>

// Records every sound played with the time of the manual clock it was played at.
class RecordingSounds : public SoundService {
public:
    struct Played {
        Sound sound;
        qint64 at;
        bool operator==(const Played&) const = default;
        friend void PrintTo(const Played& played, std::ostream* out)
        {
            *out << "sound " << static_cast<int>(played.sound) << " at " << played.at << " ms";
        }
    };

    explicit RecordingSounds(const ManualTimerService& clock) : clock_(clock) {}
    void Play(Sound sound) override { played.push_back({sound, clock_.now()}); }

    std::vector<Played> played;

private:
    const ManualTimerService& clock_;
};
