// SPDX-License-Identifier: MIT
#pragma once

#include "board/BoardFocus.h"
#include "board/HraciPlocha.h"
#include "core/EventSlot.h"
#include "services/RandomSource.h"
#include "session/TableObserver.h"
#include "sets/CardPicture.h"

#include <QStringList>

#include <memory>

class Announcer;
class BoardView;
class GameSessionView;
class TableGuest;
class TPanel;
class TimerService;

// A guest's table on the screen. The board widgets show a board of the rules, so the guest's
// public picture of the table is mirrored into one that never deals nor plays: its cards turn
// when the host's do, and carry a face only while the host shows it. A face shows the word the
// host names it by, as this machine need not have the host's pictures. A click or key on a
// card goes to the host as a move of this machine's player on turn, and nowhere else.
class GuestBoard : public TableObserver {
public:
    GuestBoard(TableGuest& guest, TimerService& timers, TPanel& panel, GameSessionView& view,
               Announcer& announcer);
    ~GuestBoard() override;
    GuestBoard(const GuestBoard&) = delete;
    GuestBoard& operator=(const GuestBoard&) = delete;

    const THraciPlocha& Mirror() const { return mirror_; }
    BoardView& View() const { return *boardView_; }
    BoardFocus& Focus() { return *focus_; }

    // A new game was dealt at the table.
    EventSlot<> OnNewGame;
    // The finished game's ranking lines, as the host ranks its players.
    EventSlot<const QStringList&> OnGameOver;
    // The link ended; a game in progress is over here and not recorded.
    EventSlot<const QString&> OnEnded;

    void TableChanged() override;
    void CardRevealed(int index, bool hint) override;
    void CardShown(int index) override;
    void CardHidden(int index) override;
    void PairFound(int first, int second) override;
    void PlayerChanged(int seat) override;
    void SeatChanged(int seat) override;
    void GameOver(const QStringList& ranking) override;
    void Ended(const QString& message) override;

private:
    // Gives the mirrored card the face the host shows, if it shows one.
    void TakeFace(int index);
    void CopyPlayers();
    // Before the first deal the panel lists who sits where.
    void ShowSeats();
    void CardClick(const TKarta& card);
    void UpdateStatus();
    // "Babička otáčí: liška, řádek 1, sloupec 2": a card is told once its face is shown.
    void TellCard(int index);
    void Say(const QString& news);

    TableGuest& guest_;
    GameSessionView& status_;
    Announcer& announcer_;
    TPanel& panel_;
    // The mirror never deals, so its random source is never asked.
    StdRandom random_;
    THraciPlocha mirror_;
    // Shows the mirror: freed before it.
    std::unique_ptr<BoardView> boardView_;
    std::unique_ptr<BoardFocus> focus_;
    CardPicture back_;
};
