// SPDX-License-Identifier: MIT
#pragma once

// The sounds the game makes; each is a short file of its own.
enum class Sound {
    CardTurn,
    PairFound,
    PairMissed,
    PlayerChange,
    Hint,
    GameWon,
    // The end of a game in which the computer beat the one person playing.
    ComputerWon,
};

inline constexpr int SoundCount = static_cast<int>(Sound::ComputerWon) + 1;

// Plays a sound at once, over any that is still playing. A sound that cannot be played is
// skipped: the game goes on silently.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void Play(Sound sound) = 0;
};
