// SPDX-License-Identifier: MIT
#pragma once

#include "core/EventSlot.h"
#include "session/Connection.h"
#include "wire/FrameReader.h"

#include <QByteArray>
#include <QCborArray>
#include <QCborMap>
#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class THrac;
class THraciPlocha;
class TKarta;
class Timer;
class TimerService;

// The host of a table played across machines. It runs the one board of the game (the deck,
// the computer players, the clocks) and its guests only see it: each guest hears every event
// of the board, and of the cards no more than everybody may see, a face only while its card
// is face up. A guest may reveal a card and ask for the hint for its own seats on turn;
// everything it sends is checked, and a guest that insists on what is refused, floods the
// table or breaks the framing is dropped while the game goes on for the others.
class TableHost {
public:
    // The housekeeping beat: heartbeats, silence, the flood window.
    static constexpr int TickInterval = 500;
    static constexpr int HeartbeatInterval = 2000;
    // A seat whose machine is silent for longer shows as away.
    static constexpr int AwayAfter = 6000;
    // A link that has not greeted within this time is closed.
    static constexpr int GreetingTimeout = 6000;
    // A guest sends a move or two and a heartbeat a second; far more is a flood.
    static constexpr int FloodWindow = 1000;
    static constexpr int MaxMessagesPerWindow = 20;
    // Refused messages a guest may send, one forgiven every flood window, before it is
    // dropped: a click that crosses the passing turn on the wire costs nothing.
    static constexpr int MaxStrikes = 8;

    // The board is bound for the host's whole life: the host takes its event slots and raises
    // its own of the same names for whatever else shows the game.
    TableHost(THraciPlocha& board, TimerService& timers);
    ~TableHost();
    TableHost(const TableHost&) = delete;
    TableHost& operator=(const TableHost&) = delete;

    // The players that sit at other machines; the others are people here or the computer.
    void SetRemoteSeats(const QList<int>& seats);
    const QList<int>& RemoteSeats() const { return remoteSeats_; }
    // A seat away for longer than the limit is played by the computer at that level until its
    // guest is back; by default (NoHandover) the table waits for it.
    static constexpr int NoHandover = 0;
    void SetAwayHandover(int limitMs, int level);
    bool HandedToComputer(int seat) const;
    // A new link of a guest, before its greeting.
    void Accept(std::unique_ptr<Connection> link);
    // Deals on the board and shows the new table to every guest.
    void NewGame();
    // Shows every guest the table as it is now: before a deal, its players and seats.
    void SendTable();
    // The game stopped before its end: every guest sees the table wait for the next deal, and
    // hears nothing more of the stopped game's cards.
    void GameStopped();
    // Tells every guest that the host leaves and closes their links.
    void Close();
    // The picture set of the next deals, which the guests that have a copy of their own show:
    // its folder's name, its name to show and the digest of its pictures (SetDigest).
    void SetPictureSet(const QString& folder, const QString& name, const QByteArray& digest);
    // Tells every guest at once that the board's game was paused or goes on.
    void PauseChanged();
    // The time in ms that the round trips and the game's clock are measured on; by default the
    // machine's monotonic clock.
    void SetClock(std::function<qint64()> nowMs);
    // The time played in the game dealt last, without its pauses.
    qint64 GameClockMs() const;

    // Gives up the claim of a seat whose guest is away, its token void, so that another guest
    // may take it; a seat the computer played is a person's again.
    void FreeSeat(int seat);

    bool SeatTaken(int seat) const;
    bool SeatAway(int seat) const;
    int GuestCount() const;
    // The remote seats of the board's players that no guest has taken.
    int FreeSeats() const;
    int Strikes(int seat) const;
    // The last round trip measured to the seat's machine, in ms; -1 for a seat of this
    // machine, one whose guest has not answered a ping yet or whose guest does not measure.
    int LatencyMs(int seat) const;

    EventSlot<TKarta&> OnCardRevealed;
    EventSlot<TKarta&, TKarta&> OnPairFound;
    EventSlot<TKarta&, TKarta&> OnPairMissed;
    EventSlot<THrac&> OnPlayerChange;
    EventSlot<THraciPlocha&> OnGameOver;
    // A guest took, left or came back to the seat, or its machine fell silent.
    EventSlot<int> OnSeatChanged;
    // A new round trip was measured to the seat's machine.
    EventSlot<int> OnLatencyChanged;

private:
    struct Guest {
        std::unique_ptr<Connection> link;
        FrameReader reader;
        QList<int> seats;
        bool greeted = false;
        bool dropped = false;
        bool away = false;
        int silentMs = 0;
        int ageMs = 0;
        int messages = 0;
        int strikes = 0;
        int latencyMs = -1;
    };
    // A seat's claim, kept while its guest is away so that it can come back.
    // A message that waits for the faces of cards it names: the outcome of a turn goes to the
    // guests only after the face of its second card, which may still be turning when the
    // first card's flip ends and the board scores the turn.
    struct Held {
        QCborMap message;
        // The cards whose face goes first, each with the message that shows it.
        std::vector<std::pair<int, QCborMap>> faces;
    };
    struct Claim {
        QByteArray token;
        Guest* guest = nullptr;
        int awayMs = 0;
        bool handed = false;
    };

    void Receive(Guest& guest, const QByteArray& bytes);
    void Handle(Guest& guest, const QCborMap& message);
    void Greet(Guest& guest, const QCborMap& message);
    void Move(Guest& guest, const QCborMap& message, bool hint);
    void TakePong(Guest& guest, const QCborMap& message);
    void EndMiss(Guest& guest, const QCborMap& message);
    QCborMap PingMessage(const Guest& guest) const;
    void Strike(Guest& guest);
    void Refuse(Guest& guest, int reason);
    // Closes the link; a hostile guest loses its seats (freeSeats), one that only broke
    // keeps them for its return.
    void Drop(Guest& guest, bool freeSeats);
    void Tick();
    void SetAway(Guest& guest, bool away);
    void HandOver(int seat, bool toComputer);
    void SeatNews(int seat);
    void Send(Guest& guest, const QCborMap& message);
    // In order: held behind whatever waits for a face.
    void Broadcast(const QCborMap& message);
    // The outcome of the turn of the two cards, once both faces have gone out.
    void BroadcastOutcome(const QCborMap& message, const TKarta& first, const TKarta& second);
    void SendToAll(const QCborMap& message);
    // Sends what no longer waits for a face.
    void Flush();
    // Before the table changes, settles what waits: a game that is over hides no face, so
    // the faces go out with it; of a game that did not end nothing more is told.
    void SettleHeld();
    QCborMap ShownMessage(const TKarta& card) const;
    QCborMap PublicState() const;
    QCborMap SeatMessage(int seat) const;
    void CardSideChanged(TKarta& card);
    QCborArray Cards(const TKarta& first, const TKarta& second) const;

    THraciPlocha& board_;
    std::unique_ptr<Timer> tick_;
    QList<int> remoteSeats_;
    std::vector<Claim> claims_;
    std::vector<std::unique_ptr<Guest>> guests_;
    // Links closed during a message, freed at the next beat: a link is never freed from
    // inside its own notification.
    std::vector<std::unique_ptr<Guest>> closed_;
    bool dealing_ = false;
    // The game dealt last was stopped: its cards are no part of the table the guests see.
    bool stopped_ = false;
    std::deque<Held> held_;
    int ticks_ = 0;
    int handoverMs_ = NoHandover;
    int handoverLevel_ = 1;
    QString setFolder_;
    QString setName_;
    QByteArray setDigest_;
    std::function<qint64()> now_;
    // The game's clock on now_: its deal, its pauses so far, the present one's start, its end.
    qint64 dealtAt_ = -1;
    qint64 pausedMs_ = 0;
    qint64 pauseStart_ = -1;
    qint64 endedAt_ = -1;
};
