// SPDX-License-Identifier: MIT
#include "TableGuest.h"

#include "core/BoardSize.h"
#include "services/Timer.h"
#include "session/TableObserver.h"

#include <QCborArray>
#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

// Plays a guest's side of a table: it sends requests to the host and keeps a copy of the table as
// the host's messages describe it. Bytes from the link go through Receive into Handle, which
// changes the copy and then tells the observer, if there is one. The player's calls only check the
// copy and send; the cards change when the host answers. Welcome must come before other news, and
// State must fill the players and cards that later messages refer to. Once ended_ is set, nothing
// more is taken or sent.
constexpr int TickInterval = 500;
constexpr int MaxSeats = 4;
// The longest face name a host may send: a word of a picture set, with room to spare.
constexpr int MaxFaceNameLength = 200;
// The upper bound for times from the host, so that they fit an int.
constexpr int MaxMs = std::numeric_limits<int>::max();

} // namespace

// Binds the link's events and starts the beat before the greeting goes out. An empty token asks
// for new seats under the given names; otherwise the token alone is sent, to claim seats held
// before.
TableGuest::TableGuest(std::unique_ptr<Connection> link, TimerService& timers,
                       const QStringList& names, const QByteArray& token)
    : link_(std::move(link)), beat_(timers.createTimer()), token_(token)
{
    link_->OnReceived = [this](const QByteArray& bytes) { Receive(bytes); };
    link_->OnClosed = [this](const QString& reason) {
        // The link's own reason is shown only to a guest not yet seated, such as one with a wrong
        // code. Once seated, the player needs to hear that the game is lost, whatever broke the
        // link.
        End(reason.isEmpty() || seated_
                ? QCoreApplication::translate(
                      "TableGuest", "Spojení se stolem skončilo. Rozehraná hra se nezapíše.")
                : reason);
    };
    beat_->setInterval(TickInterval);
    beat_->setHandler([this] { Tick(); });
    beat_->setEnabled(true);

    QCborMap hello = Wire::Message(Wire::Hello);
    hello.insert(Wire::KeyVersion, Wire::ProtocolVersion);
    if (token.isEmpty()) {
        QCborArray list;
        for (const QString& name : names)
            list.append(name.left(Wire::MaxNameLength));
        hello.insert(Wire::KeyNames, list);
    } else {
        hello.insert(Wire::KeyToken, token);
    }
    Send(hello);
}

// The link's handlers hold this object, so a link still open is closed first; after Close neither
// of them is called.
TableGuest::~TableGuest()
{
    if (!ended_)
        link_->Close();
}

// Asks the host to turn a card; true means only that the request was sent. The card must be face
// down and not already turning, and the seat must be this guest's own, on turn, with fewer than
// two cards revealed. Neither the card nor turnReveals_ changes until Revealed arrives.
bool TableGuest::RevealCard(int seat, int card)
{
    if (ended_ || !running_ || !seats_.contains(seat) || current_ != seat || turnReveals_ >= 2 ||
        Kind(seat) != Wire::SeatKind::RemotePerson || card < 0 || card >= cards_.size() ||
        cards_[card].side != CardSide::FaceDown || cards_[card].turning)
        return false;
    QCborMap message = Wire::Message(Wire::Reveal);
    message.insert(Wire::KeySeat, seat);
    message.insert(Wire::KeyCard, card);
    Send(message);
    return true;
}

// A hint is for the first card of a try, so none is asked once a card is revealed. hintAsked_
// blocks a second request until a Turn or a State clears it.
bool TableGuest::RandomHint(int seat)
{
    if (ended_ || !running_ || !seats_.contains(seat) || current_ != seat || turnReveals_ > 0 ||
        hintAsked_ || Kind(seat) != Wire::SeatKind::RemotePerson)
        return false;
    hintAsked_ = true;
    QCborMap message = Wire::Message(Wire::Hint);
    message.insert(Wire::KeySeat, seat);
    Send(message);
    return true;
}

bool TableGuest::EndMiss(int seat)
{
    if (ended_ || !missWaiting_ || !seats_.contains(seat) || current_ != seat)
        return false;
    // Cleared at once, so that a second call sends nothing.
    missWaiting_ = false;
    QCborMap message = Wire::Message(Wire::EndMiss);
    message.insert(Wire::KeySeat, seat);
    Send(message);
    return true;
}

void TableGuest::Leave()
{
    if (ended_)
        return;
    // Bye has to go out before the link closes. The observer is not told of an end the player
    // chose: End is not called here.
    Send(Wire::Message(Wire::Bye));
    ended_ = true;
    running_ = false;
    beat_->setEnabled(false);
    link_->Close();
}

int TableGuest::FaceDownCount() const
{
    return static_cast<int>(std::count_if(cards_.begin(), cards_.end(), [](const PublicCard& c) {
        return c.side == CardSide::FaceDown;
    }));
}

void TableGuest::Receive(const QByteArray& bytes)
{
    if (ended_)
        return;
    // Whatever arrives proves the host is there, even part of a message, so the silence is reset
    // before anything is decoded.
    silentMs_ = 0;
    if (hostAway_) {
        hostAway_ = false;
        if (observer_)
            observer_->HostAwayChanged(false);
    }
    reader_.Feed(bytes);
    QCborMap message;
    // One delivery may hold several messages or only a piece of one. ended_ is checked each time
    // round, because a Refused or Bye ends the game within Handle and what follows it must not be
    // taken.
    while (!ended_) {
        const FrameReader::Result result = reader_.Next(message);
        if (result == FrameReader::Result::Incomplete)
            return;
        // After a message that makes no sense the copy of the table can no longer be relied on, so
        // the game ends instead of skipping it. The link is closed first, so that OnClosed brings
        // no second reason.
        if (result != FrameReader::Result::Message || !Handle(message)) {
            link_->Close();
            End(QCoreApplication::translate(
                "TableGuest", "Stůl poslal zprávu, které tento počítač nerozumí. Hra skončila "
                              "a nezapíše se."));
            return;
        }
    }
}

// Takes one message; false means it was malformed or out of place, and Receive then ends the game.
// A handled refusal or Bye returns true, as it has already ended the game with its own text.
bool TableGuest::Handle(const QCborMap& message)
{
    if (Wire::IsType(message, Wire::Refused)) {
        link_->Close();
        End(RefusalText(message));
        return true;
    }
    // Until the guest is seated only Welcome is accepted here; anything else, even a Ping, ends
    // the link.
    if (!seated_)
        return Wire::IsType(message, Wire::Welcome) && Welcome(message);
    if (Wire::IsType(message, Wire::Ping))
        return TakePing(message);
    if (Wire::IsType(message, Wire::Bye)) {
        link_->Close();
        End(QCoreApplication::translate("TableGuest",
                                        "Hostitel odešel od stolu. Rozehraná hra se nezapíše."));
        return true;
    }
    if (Wire::IsType(message, Wire::State))
        return TakeState(message);
    if (Wire::IsType(message, Wire::SeatNews))
        return TakeSeat(message);
    if (Wire::IsType(message, Wire::Turn)) {
        const std::optional<int> seat = Wire::Int(message, Wire::KeySeat, 0, players_.Count() - 1);
        if (!seat)
            return false;
        // A new turn starts with no cards revealed, no hint asked and no miss waiting to be ended.
        current_ = *seat;
        turnReveals_ = 0;
        hintAsked_ = false;
        missWaiting_ = false;
        if (observer_)
            observer_->PlayerChanged(current_);
        return true;
    }
    if (Wire::IsType(message, Wire::Over)) {
        // The final clock is taken while the game still counts as running; from then on Tick
        // leaves it alone.
        if (!TakeClock(message))
            return false;
        running_ = false;
        missWaiting_ = false;
        const QStringList ranking = players_.RankingLines();
        if (observer_)
            observer_->GameOver(ranking);
        return true;
    }
    // Read once for the three messages about a single card. With 36 cards the range is 0 to 35.
    // When one of those messages lacks a valid card, it matches no branch and reaches the final
    // false.
    const std::optional<int> card = Wire::Int(message, Wire::KeyCard, 0, cards_.size() - 1);
    if (Wire::IsType(message, Wire::Revealed) && card) {
        const std::optional<bool> hint = Wire::Bool(message, Wire::KeyHint);
        if (!hint)
            return false;
        // The flip has begun but the face is still unknown. Until Shown brings it, turning keeps
        // RevealCard from asking for this card again.
        cards_[*card].turning = true;
        ++turnReveals_;
        if (observer_)
            observer_->CardRevealed(*card, *hint);
        return true;
    }
    if (Wire::IsType(message, Wire::Shown) && card) {
        // The face is stored before the side changes, so a card marked face up always has one.
        // TakeCard also clears turning.
        if (!TakeCard(*card, message))
            return false;
        cards_[*card].side = CardSide::FaceUp;
        if (observer_)
            observer_->CardShown(*card);
        return true;
    }
    if (Wire::IsType(message, Wire::Hidden) && card) {
        // The whole card is replaced, so that the guest forgets its face and pair. A fresh
        // PublicCard is NotShown, hence the side set after it.
        cards_[*card] = PublicCard();
        cards_[*card].side = CardSide::FaceDown;
        turnReveals_ = 0;
        missWaiting_ = false;
        if (observer_)
            observer_->CardHidden(*card);
        return true;
    }
    const std::optional<QList<int>> two = TwoCards(message);
    if (Wire::IsType(message, Wire::Miss) && two) {
        // A miss without the wait key does not wait; a key that is there but is not a bool makes
        // the message invalid.
        const std::optional<bool> wait =
            message.contains(Wire::KeyWait) ? Wire::Bool(message, Wire::KeyWait) : false;
        if (!wait)
            return false;
        // Only a guest whose own seat is on turn may end the wait, though the observer learns of
        // it in either case.
        missWaiting_ = *wait && seats_.contains(current_);
        if (observer_)
            observer_->PairMissed(two->at(0), two->at(1), *wait);
        return true;
    }
    if (Wire::IsType(message, Wire::Pair) && two) {
        const std::optional<int> seat = Wire::Int(message, Wire::KeySeat, 0, players_.Count() - 1);
        const std::optional<int> score = Wire::Int(message, Wire::KeyScore, 0, 32);
        if (!seat || !score)
            return false;
        // The host sends the whole score, not an increment, so the guest's figure cannot drift
        // from the host's.
        players_.Items(*seat)->SetScore(*score);
        // The finder may reveal two more cards without a new Turn message.
        turnReveals_ = 0;
        missWaiting_ = false;
        if (observer_)
            observer_->PairFound(two->at(0), two->at(1));
        return true;
    }
    return false;
}

bool TableGuest::Welcome(const QCborMap& message)
{
    const std::optional<QList<int>> seats =
        Wire::Ints(message, Wire::KeySeats, 0, MaxSeats - 1, MaxSeats);
    const std::optional<QByteArray> token = Wire::Bytes(message, Wire::KeyToken, Wire::TokenSize);
    // Nothing is stored unless both parts are valid. A guest with no seat could do nothing, so an
    // empty list is refused.
    if (!seats || seats->isEmpty() || !token)
        return false;
    seats_ = *seats;
    token_ = *token;
    seated_ = true;
    if (observer_)
        observer_->Seated();
    return true;
}

// Replaces the whole table with the host's. The players and cards are cleared only once the
// message's sizes, set and clock have passed. The observer hears TableChanged after everything is
// in place.
bool TableGuest::TakeState(const QCborMap& message)
{
    const std::optional<int> size = Wire::Int(message, Wire::KeySize, 0, 2);
    const std::optional<int> pairing = Wire::Int(message, Wire::KeyPairing, 0, 2);
    const std::optional<bool> running = Wire::Bool(message, Wire::KeyRunning);
    const std::optional<int> current = Wire::Int(message, Wire::KeyCurrent, -1, MaxSeats - 1);
    const QCborValue players = message.value(Wire::KeyPlayers);
    const QCborValue cards = message.value(Wire::KeyCards);
    if (!size || !pairing || !running || !current || !players.isArray() ||
        players.toArray().isEmpty() || players.toArray().size() > MaxSeats || !cards.isArray())
        return false;
    // The list must fill the square board: a dimension of 6 needs 36 cards.
    const int dimension = BoardDimension(static_cast<BoardSizeCode>(*size));
    const QCborArray cardList = cards.toArray();
    // No cards before the first deal, else the whole board.
    if (!cardList.isEmpty() && cardList.size() != dimension * dimension)
        return false;
    const QCborArray playerList = players.toArray();
    // A current of -1 passes and equals no seat, so RevealCard refuses until a seat is on turn.
    if (*current >= playerList.size() || !TakeSet(message))
        return false;
    // A host that tells no clock leaves none from an earlier deal.
    clockMs_ = -1;
    if (!TakeClock(message))
        return false;

    players_.Clear();
    kinds_.clear();
    away_.clear();
    // The seats are made with placeholders first, because TakeSeat checks the seat number against
    // the player count and writes into kinds_ and away_ by index.
    for (qsizetype seat = 0; seat < playerList.size(); ++seat) {
        players_.Add();
        kinds_.append(Wire::SeatKind::HostPerson);
        away_.append(false);
    }
    for (const QCborValue& player : playerList) {
        if (!player.isMap() || !TakeSeat(player.toMap()))
            return false;
    }
    cards_.clear();
    cards_.resize(cardList.size());
    for (qsizetype i = 0; i < cardList.size(); ++i) {
        if (!cardList[i].isMap())
            return false;
        const QCborMap entry = cardList[i].toMap();
        const std::optional<int> side = Wire::Int(entry, Wire::KeySide, 0, 2);
        if (!side)
            return false;
        cards_[i].side = static_cast<CardSide>(*side);
        // Only a face-up card must carry its face; the others keep the empty values of a new
        // PublicCard.
        if (cards_[i].side == CardSide::FaceUp && !TakeCard(static_cast<int>(i), entry))
            return false;
    }
    boardSize_ = *size;
    pairing_ = static_cast<Pairing>(*pairing);
    // A host tells the end of a game that ends; the table of one that did not is its stop.
    const bool stopped = running_ && !*running;
    running_ = *running;
    current_ = *current;
    turnReveals_ = 0;
    hintAsked_ = false;
    missWaiting_ = false;
    if (observer_)
        observer_->TableChanged();
    // Told after TableChanged, so the observer already sees the new table when it learns that the
    // game stopped.
    if (stopped && observer_)
        observer_->GameStopped();
    return true;
}

// Serves both the players within a State and a single SeatNews. All five values are needed, so a
// seat is never half updated.
bool TableGuest::TakeSeat(const QCborMap& seatMessage)
{
    const std::optional<int> seat = Wire::Int(seatMessage, Wire::KeySeat, 0, players_.Count() - 1);
    const std::optional<QString> name = Wire::Text(seatMessage, Wire::KeyName, Wire::MaxNameLength);
    const std::optional<int> kind = Wire::Int(seatMessage, Wire::KeyKind, 0, 2);
    const std::optional<bool> away = Wire::Bool(seatMessage, Wire::KeyAway);
    const std::optional<int> score = Wire::Int(seatMessage, Wire::KeyScore, 0, 32);
    if (!seat || !name || !kind || !away || !score)
        return false;
    THrac& player = *players_.Items(*seat);
    player.SetName(*name);
    player.SetScore(*score);
    const auto seatKind = static_cast<Wire::SeatKind>(*kind);
    // Players know only computer and user; kinds_ keeps whether a person sits at the host or plays
    // remotely, which RevealCard and RandomHint depend on.
    player.SetRole(seatKind == Wire::SeatKind::Computer ? PlayerRole::Computer : PlayerRole::User);
    kinds_[*seat] = seatKind;
    away_[*seat] = *away;
    if (observer_)
        observer_->SeatChanged(*seat);
    return true;
}

// Stores a card's face and pair but leaves its side to the caller. The index must already be
// within cards_.
bool TableGuest::TakeCard(int index, const QCborMap& entry)
{
    const std::optional<int> pairId = Wire::Int(entry, Wire::KeyPairId, 1, 32);
    const std::optional<int> face = Wire::Int(entry, Wire::KeyFace, 0, 1);
    const std::optional<QString> name = Wire::Text(entry, Wire::KeyName, MaxFaceNameLength);
    if (!pairId || !face || !name)
        return false;
    PublicCard& card = cards_[index];
    card.turning = false;
    card.pairId = *pairId;
    card.face = static_cast<CardFace>(*face);
    card.faceName = *name;
    return true;
}

bool TableGuest::TakePing(const QCborMap& message)
{
    if (message.contains(Wire::KeyTime)) {
        const QCborValue time = message.value(Wire::KeyTime);
        if (!time.isInteger())
            return false;
        QCborMap pong = Wire::Message(Wire::Pong);
        // The host's time goes back untouched, so the two computers' clocks need not agree.
        pong.insert(Wire::KeyTime, time);
        Send(pong);
    }
    if (message.contains(Wire::KeyRoundTrip)) {
        const std::optional<int> latency = Wire::Int(message, Wire::KeyRoundTrip, 0, MaxMs);
        if (!latency)
            return false;
        // The host repeats the round trip in its pings; the observer is told only when the figure
        // changes.
        if (std::exchange(latencyMs_, *latency) != *latency && observer_)
            observer_->LatencyChanged(*latency);
    }
    return TakeClock(message);
}

// Both keys are optional, and a missing one leaves its value as it was. The host's clock
// overwrites what Tick has added since the last one, so errors do not build up.
bool TableGuest::TakeClock(const QCborMap& message)
{
    if (message.contains(Wire::KeyClock)) {
        const std::optional<int> clock = Wire::Int(message, Wire::KeyClock, 0, MaxMs);
        if (!clock)
            return false;
        clockMs_ = *clock;
    }
    if (!message.contains(Wire::KeyPaused))
        return true;
    const std::optional<bool> paused = Wire::Bool(message, Wire::KeyPaused);
    if (!paused)
        return false;
    if (std::exchange(hostPaused_, *paused) != *paused && observer_)
        observer_->PauseChanged(*paused);
    return true;
}

bool TableGuest::TakeSet(const QCborMap& message)
{
    // Cleared first, so a State that names no set leaves none from the one before.
    setFolder_.clear();
    setName_.clear();
    setDigest_.clear();
    if (!message.contains(Wire::KeySetFolder))
        return true;
    const std::optional<QString> folder =
        Wire::Text(message, Wire::KeySetFolder, Wire::MaxSetNameLength);
    const std::optional<QString> name =
        Wire::Text(message, Wire::KeySetName, Wire::MaxSetNameLength);
    // A folder's own name, never a path.
    if (!folder || !name || folder->contains(u'/') || folder->contains(u'\\'))
        return false;
    if (message.contains(Wire::KeySetDigest)) {
        const std::optional<QByteArray> digest =
            Wire::Bytes(message, Wire::KeySetDigest, Wire::SetDigestSize);
        if (!digest)
            return false;
        setDigest_ = *digest;
    }
    // Stored only after the digest has passed as well; a set without a digest is accepted and
    // leaves setDigest_ empty.
    setFolder_ = *folder;
    setName_ = *name;
    return true;
}

std::optional<QList<int>> TableGuest::TwoCards(const QCborMap& message) const
{
    std::optional<QList<int>> cards =
        Wire::Ints(message, Wire::KeyCards, 0, static_cast<int>(cards_.size()) - 1, 2);
    // A miss or a pair concerns exactly two cards, and Handle reads both positions without a
    // further check.
    if (!cards || cards->size() != 2)
        return std::nullopt;
    return cards;
}

void TableGuest::Send(const QCborMap& message)
{
    link_->Send(FrameReader::Encode(message));
}

void TableGuest::Tick()
{
    // Silence grows by 500 ms a tick until Receive resets it.
    silentMs_ += TickInterval;
    // Between the host's messages the guest runs the clock on by itself. A clock of -1 means the
    // host has told none, and it must not start counting from there.
    if (running_ && clockMs_ >= 0 && !hostPaused_)
        clockMs_ += TickInterval;
    // A silent host is only reported as away, once for each silence. The game goes on, and the
    // next bytes take the mark back.
    if (!hostAway_ && silentMs_ > AwayAfter) {
        hostAway_ = true;
        if (observer_)
            observer_->HostAwayChanged(true);
    }
    // The division gives the ticks between pings: an interval of 2000 ms would make 2000 / 500 =
    // 4, a ping on every fourth tick. HeartbeatInterval must not be below TickInterval, or the
    // divisor would be 0.
    if (++ticks_ % (HeartbeatInterval / TickInterval) == 0)
        Send(Wire::Message(Wire::Ping));
}

void TableGuest::End(const QString& message)
{
    // The first reason stands; a later one is dropped and the observer hears of one end only.
    if (ended_)
        return;
    ended_ = true;
    running_ = false;
    endMessage_ = message;
    // The beat stops and the state is final before the observer is called, so it can read the
    // ended game from within Ended.
    beat_->setEnabled(false);
    if (observer_)
        observer_->Ended(message);
}

QString TableGuest::RefusalText(const QCborMap& message) const
{
    // A missing or invalid version reads as 0. With OtherVersion that gives the text for an older
    // host, as 0 is not above ours.
    const int hostVersion = Wire::Int(message, Wire::KeyVersion, 0, 1 << 30).value_or(0);
    switch (
        static_cast<Wire::Refusal>(Wire::Int(message, Wire::KeyReason, 0, 1 << 30).value_or(0))) {
    case Wire::Refusal::OtherVersion:
        if (hostVersion > Wire::ProtocolVersion)
            return QCoreApplication::translate(
                       "TableGuest", "Stůl hraje s novější verzí Kartixu (protokol %1, zde %2). "
                                     "Aktualizujte Kartix a připojte se znovu.")
                .arg(hostVersion)
                .arg(Wire::ProtocolVersion);
        return QCoreApplication::translate(
                   "TableGuest", "Stůl hraje se starší verzí Kartixu (protokol %1, zde %2). "
                                 "Připojit se lze jen ke stolu se stejnou verzí.")
            .arg(hostVersion)
            .arg(Wire::ProtocolVersion);
    case Wire::Refusal::TableFull:
        return QCoreApplication::translate("TableGuest", "U stolu už není volné místo.");
    case Wire::Refusal::UnknownToken:
        return QCoreApplication::translate(
            "TableGuest", "Stůl vaše místo nezná. Připojte se znovu jako nový hráč.");
    case Wire::Refusal::BadGreeting: break;
    }
    // Reached by BadGreeting and by any reason this version does not know, since the switch has no
    // default.
    return QCoreApplication::translate("TableGuest", "Stůl odmítl toto připojení.");
}
