// SPDX-License-Identifier: MIT
#include "SoundCues.h"

#include "board/HraciPlocha.h"

#include <algorithm>

void SoundCues::CardRevealed(const THraciPlocha& board)
{
    CardRevealed(board.HintActive(), board.RevealIndex() == 0);
}

void SoundCues::CardRevealed(bool hint, bool firstOfHint)
{
    // The hint turns two cards at once: one sound of its own instead of two card sounds.
    if (hint) {
        if (firstOfHint)
            Play(Sound::Hint);
        return;
    }
    Play(Sound::CardTurn);
}

void SoundCues::PairFound(const THraciPlocha& board)
{
    PairFound(board.Cards().FaceDownCount());
}

void SoundCues::PairFound(int faceDownLeft)
{
    // The last pair ends the game, whose tune follows at once.
    if (faceDownLeft > 1)
        Play(Sound::PairFound);
}

void SoundCues::PairMissed()
{
    Play(Sound::PairMissed);
}

void SoundCues::PlayerChange(const THraciPlocha& board)
{
    PlayerChange(board.GameRunning(), board.PlayerCount());
}

void SoundCues::PlayerChange(bool running, int playerCount)
{
    // Dealing gives the first turn before the game runs; a single player keeps the turn.
    if (running && playerCount > 1)
        Play(Sound::PlayerChange);
}

void SoundCues::GameOver(const THraciPlocha& board)
{
    GameOver(board.Players());
}

void SoundCues::GameOver(const THraci& players)
{
    int users = 0;
    int bestUser = -1;
    int bestComputer = -1;
    for (int i = 0; i < players.Count(); ++i) {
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
