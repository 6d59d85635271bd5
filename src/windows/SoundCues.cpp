// SPDX-License-Identifier: MIT
#include "SoundCues.h"

#include "board/HraciPlocha.h"

#include <algorithm>

void SoundCues::CardRevealed(const THraciPlocha& board)
{
    // The hint turns two cards at once: one sound of its own instead of two card sounds.
    if (board.HintActive()) {
        if (board.RevealIndex() == 0)
            Play(Sound::Hint);
        return;
    }
    Play(Sound::CardTurn);
}

void SoundCues::PairFound(const THraciPlocha& board)
{
    // The last pair ends the game, whose tune follows at once.
    if (board.Cards().FaceDownCount() > 1)
        Play(Sound::PairFound);
}

void SoundCues::PairMissed()
{
    Play(Sound::PairMissed);
}

void SoundCues::PlayerChange(const THraciPlocha& board)
{
    // Dealing gives the first turn before the game runs; a single player keeps the turn.
    if (board.GameRunning() && board.PlayerCount() > 1)
        Play(Sound::PlayerChange);
}

void SoundCues::GameOver(const THraciPlocha& board)
{
    int users = 0;
    int bestUser = -1;
    int bestComputer = -1;
    const THraci& players = board.Players();
    for (int i = 0; i < board.PlayerCount(); ++i) {
        const THrac& player = *players.Items(i);
        if (player.Role() == PlayerRole::User) {
            ++users;
            bestUser = std::max(bestUser, player.Score());
        } else {
            bestComputer = std::max(bestComputer, player.Score());
        }
    }
    Play(users == 1 && bestComputer > bestUser ? Sound::ComputerWon : Sound::GameWon);
}

void SoundCues::Play(Sound sound)
{
    if (enabled_)
        sounds_.Play(sound);
}
