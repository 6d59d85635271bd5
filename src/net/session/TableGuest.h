// SPDX-License-Identifier: MIT
#pragma once

#include "players/Hraci.h"
#include "session/Connection.h"
#include "session/PublicCard.h"
#include "wire/FrameReader.h"
#include "wire/Wire.h"

#include <QByteArray>
#include <QCborMap>
#include <QList>
#include <QStringList>

#include <memory>

class TableObserver;
class Timer;
class TimerService;

// A guest at a table played across machines: it greets the host with its players' names (or
// the token of the seats it had), keeps the public picture of the table from what the host
// tells, and sends the moves of its own players. It trusts the host no more than the host
// trusts it: a message that does not fit ends the link.
class TableGuest {
public:
    static constexpr int HeartbeatInterval = 2000;
    // The host silent for longer shows as away.
    static constexpr int AwayAfter = 6000;

    // With a token the guest comes back to the seats it had, else it takes one for each name.
    TableGuest(std::unique_ptr<Connection> link, TimerService& timers, const QStringList& names,
               const QByteArray& token = {});
    ~TableGuest();
    TableGuest(const TableGuest&) = delete;
    TableGuest& operator=(const TableGuest&) = delete;

    // What shows the table, if anything; unset it before it is freed.
    void SetObserver(TableObserver* observer) { observer_ = observer; }

    // Sends the move of a player of this machine on turn; false, sending nothing, when the
    // table as it is known here would refuse it.
    bool RevealCard(int seat, int card);
    bool RandomHint(int seat);
    // Ends the miss of this machine's player on turn that waits for the next click or key;
    // false, sending nothing, when none waits.
    bool EndMiss(int seat);
    bool MissWaiting() const { return missWaiting_; }
    // Says goodbye to the host and closes the link.
    void Leave();

    bool Seated() const { return seated_; }
    bool IsEnded() const { return ended_; }
    const QString& EndMessage() const { return endMessage_; }
    const QList<int>& Seats() const { return seats_; }
    // Hand it back to the constructor to come back after the link dropped.
    const QByteArray& Token() const { return token_; }
    bool HostAway() const { return hostAway_; }

    int BoardSize() const { return boardSize_; }
    Pairing CurrentPairing() const { return pairing_; }
    bool GameRunning() const { return running_; }
    int CurrentPlayerIndex() const { return current_; }
    const THraci& Players() const { return players_; }
    Wire::SeatKind Kind(int seat) const { return kinds_.value(seat); }
    bool Away(int seat) const { return away_.value(seat); }
    const QList<PublicCard>& Cards() const { return cards_; }
    int FaceDownCount() const;
    // The picture set of the deal as the host names it; empty from a host that does not.
    const QString& SetFolderName() const { return setFolder_; }
    const QString& SetName() const { return setName_; }
    const QByteArray& SetDigest() const { return setDigest_; }
    // The time played in the game as the host last told it, carried on here since while the
    // game runs and is not paused; -1 before a host that tells it has dealt.
    qint64 GameClockMs() const { return clockMs_; }
    bool HostPaused() const { return hostPaused_; }
    // The last round trip the host measured to this machine, in ms; -1 until it tells one.
    int LatencyMs() const { return latencyMs_; }

private:
    void Receive(const QByteArray& bytes);
    // False when the message does not fit what a host sends.
    bool Handle(const QCborMap& message);
    bool Welcome(const QCborMap& message);
    bool TakeState(const QCborMap& message);
    bool TakeSeat(const QCborMap& seatMessage);
    bool TakeCard(int index, const QCborMap& entry);
    bool TakePing(const QCborMap& message);
    // The optional keys of the table's clock; false when one is there and malformed.
    bool TakeClock(const QCborMap& message);
    bool TakeSet(const QCborMap& message);
    std::optional<QList<int>> TwoCards(const QCborMap& message) const;
    void Send(const QCborMap& message);
    void Tick();
    void End(const QString& message);
    QString RefusalText(const QCborMap& message) const;

    std::unique_ptr<Connection> link_;
    std::unique_ptr<Timer> beat_;
    FrameReader reader_;
    TableObserver* observer_ = nullptr;
    bool seated_ = false;
    bool ended_ = false;
    QString endMessage_;
    QList<int> seats_;
    QByteArray token_;
    int silentMs_ = 0;
    int ticks_ = 0;
    bool hostAway_ = false;

    int boardSize_ = 0;
    Pairing pairing_ = Pairing::SamePictures;
    bool running_ = false;
    int current_ = -1;
    // Cards revealed in this turn (a host takes no third), and whether this machine asked for
    // the hint in it (a host gives one a turn).
    int turnReveals_ = 0;
    bool hintAsked_ = false;
    bool missWaiting_ = false;
    QString setFolder_;
    QString setName_;
    QByteArray setDigest_;
    qint64 clockMs_ = -1;
    bool hostPaused_ = false;
    int latencyMs_ = -1;
    THraci players_;
    QList<Wire::SeatKind> kinds_;
    QList<bool> away_;
    QList<PublicCard> cards_;
};
