// SPDX-License-Identifier: MIT
#pragma once

#include "SoundCues.h"
#include "board/BoardAccess.h"
#include "board/HraciPlocha.h"
#include "core/EventSlot.h"
#include "services/RandomSource.h"
#include "session/TableObserver.h"
#include "sets/CardPicture.h"

#include <QSet>
#include <QStringList>

#include <memory>

class Announcer;
class BoardView;
class GameSessionView;
class GuestPictures;
class PauseCover;
class RegionalFormats;
class SoundService;
class TableGuest;
class TPanel;
class TPictureSet;
class Timer;
class TimerService;
struct PublicCard;

// A guest's table on the screen. The board widgets show a board of the rules, so the guest's
// public picture of the table is mirrored into one that never deals nor plays: its cards turn
// when the host's do, and carry a face only while the host shows it. A face shows the picture
// of the host's set where this machine has the same set, else the word the host names it by.
// A click or key on a card goes to the host as a move of this machine's player on turn, and
// nowhere else. The game's clock, the pause, the sounds and the news follow the host's.
class GuestBoard : public TableObserver {
public:
    GuestBoard(TableGuest& guest, TimerService& timers, TPanel& panel, GameSessionView& view,
               Announcer& announcer, SoundService& sounds, const RegionalFormats& formats);
    ~GuestBoard() override;
    GuestBoard(const GuestBoard&) = delete;
    GuestBoard& operator=(const GuestBoard&) = delete;

    const THraciPlocha& Mirror() const { return mirror_; }
    BoardView& View() const { return *boardView_; }
    BoardFocus& Focus() { return access_->Focus(); }
    // Where the pictures of the host's sets come from; none, as by default, shows words. Read
    // at each deal.
    void SetPictures(GuestPictures* pictures) { pictures_ = pictures; }
    // The set the cards of this deal show, if any.
    const TPictureSet* Pictures() const { return set_; }
    void SetSoundsEnabled(bool enabled) { cues_.SetEnabled(enabled); }
    // The time played, without the host's pauses, in days; and as the status bar shows it.
    double TimePlayed() const;
    QString ElapsedTime() const;

    // The player's commands: the hint for this machine's player on turn, and what a player
    // who cannot see the board asks for.
    void RandomHint();
    void SpeakStatus();
    void RepeatLastTurn();
    // The records that the game just ended set on this machine, told after its end.
    void TellRecords(const QStringList& news);

    // "Odezva: 42 ms", the status bar's text of a round trip to the host.
    static QString LatencyText(int ms);

    // A new game was dealt at the table.
    EventSlot<> OnNewGame;
    // The finished game's ranking lines, as the host ranks its players.
    EventSlot<const QStringList&> OnGameOver;
    // The link ended; a game in progress is over here and not recorded.
    EventSlot<const QString&> OnEnded;
    // The host measured a new round trip to this machine.
    EventSlot<int> OnLatencyChanged;

    void TableChanged() override;
    void CardRevealed(int index, bool hint) override;
    void CardShown(int index) override;
    void CardHidden(int index) override;
    void PairFound(int first, int second) override;
    void PairMissed(int first, int second, bool wait) override;
    void PlayerChanged(int seat) override;
    void SeatChanged(int seat) override;
    void GameOver(const QStringList& ranking) override;
    void GameStopped() override;
    void PauseChanged(bool paused) override;
    void LatencyChanged(int ms) override;
    void Ended(const QString& message) override;

private:
    // Gives the mirrored card the face the host shows, if it shows one.
    void TakeFace(int index);
    CardPicture FacePicture(const PublicCard& known) const;
    void CopyPlayers();
    // Before the first deal the panel lists who sits where.
    void ShowSeats();
    void CardClick(const TKarta& card);
    // The miss of this machine's player that waits for a click or key ends with this one.
    bool EndMiss();
    void UpdateStatus();
    void UpdateClock();
    // "liška, řádek 1, sloupec 2", as the host's board names a card.
    QString CardNews(int index) const;
    // "Babička otáčí: liška, řádek 1, sloupec 2": a card is told once its face is shown.
    void TellCard(int index);
    // Whether the table is a deal no card of which has been turned yet.
    bool FreshDeal() const;
    // "Nová hra, 4 x 4, hráči: Babička; Hráč č.2, počítač; Vnuk. Začíná Babička.", as the
    // host's board tells its start.
    QString StartNews() const;
    void Say(const QString& news);
    void Answer(const QString& answer);

    TableGuest& guest_;
    GameSessionView& status_;
    Announcer& announcer_;
    TPanel& panel_;
    const RegionalFormats& formats_;
    SoundCues cues_;
    // The mirror never deals, so its random source is never asked.
    StdRandom random_;
    THraciPlocha mirror_;
    // Shows the mirror: freed before it.
    std::unique_ptr<BoardView> boardView_;
    // The marked card and the cards' names for screen readers, a child of the panel that
    // stands for it while this board lies over the session's; freed before the view.
    BoardAccess* access_ = nullptr;
    std::unique_ptr<Timer> clock_;
    // A child of the panel, made at the first pause.
    PauseCover* cover_ = nullptr;
    CardPicture back_;
    GuestPictures* pictures_ = nullptr;
    const TPictureSet* set_ = nullptr;
    // The cards of the turn in progress or the last one, with who turned them and the outcome.
    QString turnPlayer_;
    QStringList turnCards_;
    QString turnOutcome_;
    int turnReveals_ = 0;
    // The cards the hint turned, and whether its sound was heard.
    QSet<int> hinted_;
    bool hintHeard_ = false;
};
