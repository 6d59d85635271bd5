// SPDX-License-Identifier: MIT
#pragma once

#include "services/Sounds.h"

class THraci;
class THraciPlocha;

// Which sound goes with what happens on the board, played while the sounds are switched on.
// The game session calls it from the board's events, so every sound starts with what is seen:
// a card's sound with its flip, a pair's when the pair is evaluated.
class SoundCues {
public:
    explicit SoundCues(SoundService& sounds) : sounds_(sounds) {}

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    void CardRevealed(const THraciPlocha& board);
    void PairFound(const THraciPlocha& board);
    void PairMissed();
    void PlayerChange(const THraciPlocha& board);
    void GameOver(const THraciPlocha& board);
    // The same from what a guest knows of a table elsewhere, whose board it does not have.
    void CardRevealed(bool hint, bool firstOfHint);
    void PairFound(int faceDownLeft);
    void PlayerChange(bool running, int playerCount);
    void GameOver(const THraci& players);

private:
    void Play(Sound sound);

    SoundService& sounds_;
    bool enabled_ = true;
};
