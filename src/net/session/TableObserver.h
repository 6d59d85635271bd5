// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// What shows a guest's table: the guest tells it of every event of the host's board as it
// arrives, after its own picture of the table has taken it in.
class TableObserver {
public:
    virtual ~TableObserver() = default;
    // The host gave this machine its seats.
    virtual void Seated() {}
    // A whole new picture of the table: a deal, or the table as it is on coming back.
    virtual void TableChanged() {}
    // A card starts to turn face up, for a move or for the hint of the player on turn.
    virtual void CardRevealed(int, bool) {}
    virtual void CardShown(int) {}
    virtual void CardHidden(int) {}
    virtual void PairFound(int, int) {}
    // The two cards of a miss, and whether they stay until the next click or key.
    virtual void PairMissed(int, int, bool) {}
    virtual void PlayerChanged(int) {}
    virtual void SeatChanged(int) {}
    // The ranking lines of the finished game, as the host's players rank.
    virtual void GameOver(const QStringList&) {}
    // The host stopped the game before its end, which is not recorded; the table, already
    // told, waits for the next deal.
    virtual void GameStopped() {}
    virtual void HostAwayChanged(bool) {}
    // The host paused the game or goes on with it.
    virtual void PauseChanged(bool) {}
    // The host told a new round trip to this machine.
    virtual void LatencyChanged(int) {}
    // The link ended: refused, the host left, or the link broke. A game in progress is over
    // for this machine and is not recorded.
    virtual void Ended(const QString&) {}
};
