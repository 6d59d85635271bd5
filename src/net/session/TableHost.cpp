// SPDX-License-Identifier: MIT
#include "TableHost.h"

#include "board/HraciPlocha.h"
#include "core/Cp1250.h"
#include "services/Timer.h"
#include "wire/Wire.h"

#include <QCborArray>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Seat numbers index claims_, which the constructor makes this long, so a seat from outside is
// checked against this bound before it is used as an index.
constexpr int MaxSeats = 4;

// One token covers all the seats a guest takes in one greeting. The array starts uninitialized
// because generate fills every byte of it, from the random source of the system.
QByteArray NewToken()
{
    QByteArray token(Wire::TokenSize, Qt::Uninitialized);
    QRandomGenerator::system()->generate(token.begin(), token.end());
    return token;
}

} // namespace

// Hooks the host into the board: each callback turns a board event into a message for the guests
// and then calls the host's own handler. The guests are told first, so whatever the handler sets
// off reaches them after the event itself. The timer drives Tick, which does the work no message
// triggers: heartbeats, timeouts and handovers.
TableHost::TableHost(THraciPlocha& board, TimerService& timers)
    : board_(board), tick_(timers.createTimer()), claims_(MaxSeats)
{
    tick_->setInterval(TickInterval);
    tick_->setHandler([this] { Tick(); });
    tick_->setEnabled(true);
    // The default clock counts milliseconds from here. The lambda shares ownership of the timer,
    // so it lives as long as now_ holds the lambda.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    now_ = [started] { return started->elapsed(); };

    // Tells only which card was chosen and whether a hint did it. The face follows in a message of
    // its own once the card's side is FaceUp.
    board_.OnCardRevealed = [this](TKarta& card) {
        QCborMap message = Wire::Message(Wire::Revealed);
        message.insert(Wire::KeyCard, board_.Cards().IndexOf(&card));
        message.insert(Wire::KeyHint, board_.HintActive());
        Broadcast(message);
        OnCardRevealed(card);
    };
    board_.Cards().OnCardSideChanged = [this](TKarta& card) { CardSideChanged(card); };
    // Seat and score are read at this moment, so the message stays right even if it is held until
    // a card has finished turning.
    board_.OnPairFound = [this](TKarta& first, TKarta& second) {
        QCborMap message = Wire::Message(Wire::Pair);
        message.insert(Wire::KeySeat, board_.CurrentPlayerIndex());
        message.insert(Wire::KeyScore, board_.CurrentPlayer().Score());
        message.insert(Wire::KeyCards, Cards(first, second));
        BroadcastOutcome(message, first, second);
        OnPairFound(first, second);
    };
    board_.OnPairMissed = [this](TKarta& first, TKarta& second) {
        QCborMap message = Wire::Message(Wire::Miss);
        message.insert(Wire::KeyCards, Cards(first, second));
        // The board keeps a person's miss face up until the next click or key when so chosen,
        // a computer's never; the guest whose miss it is may end it.
        if (board_.GetMissLook() == THraciPlocha::MissLook::UntilInput &&
            board_.CurrentPlayer().Role() != PlayerRole::Computer)
            message.insert(Wire::KeyWait, true);
        BroadcastOutcome(message, first, second);
        OnPairMissed(first, second);
    };
    board_.OnPlayerChange = [this](THrac& player) {
        // While a deal runs no turn is told; the state sent after it names the player on turn.
        if (!dealing_) {
            QCborMap message = Wire::Message(Wire::Turn);
            message.insert(Wire::KeySeat, board_.CurrentPlayerIndex());
            Broadcast(message);
        }
        OnPlayerChange(player);
    };
    board_.OnGameOver = [this](THraciPlocha& board) {
        // Set before the message is built: it stops GameClockMs, so the guests get the final time,
        // and it tells SettleHeld that the outcomes still held may go out.
        endedAt_ = now_();
        QCborMap message = Wire::Message(Wire::Over);
        message.insert(Wire::KeyClock, GameClockMs());
        Broadcast(message);
        // The handler may deal the next game: nothing of the host is touched after it.
        OnGameOver(board);
    };
}

// The callbacks capture this and the board is only referenced, so they are taken off before the
// host goes. The links are closed without a goodbye; Close is what sends one.
TableHost::~TableHost()
{
    board_.OnCardRevealed = nullptr;
    board_.Cards().OnCardSideChanged = nullptr;
    board_.OnPairFound = nullptr;
    board_.OnPairMissed = nullptr;
    board_.OnPlayerChange = nullptr;
    board_.OnGameOver = nullptr;
    for (const std::unique_ptr<Guest>& guest : guests_)
        guest->link->Close();
}

// The new list is stored first because the seat news sent by Drop reads it. Dropping frees all the
// seats of that guest: one that holds 1 and 2 loses both when only 1 stays remote.
void TableHost::SetRemoteSeats(const QList<int>& seats)
{
    remoteSeats_ = seats;
    for (int seat = 0; seat < MaxSeats; ++seat) {
        if (!remoteSeats_.contains(seat) && claims_[seat].guest)
            Drop(*claims_[seat].guest, true);
    }
}

// Takes effect at the next Tick. The absence counted so far stands, so a seat already empty for
// longer than a new, shorter limit is handed over at once then.
void TableHost::SetAwayHandover(int limitMs, int level)
{
    handoverMs_ = limitMs;
    handoverLevel_ = level;
}

bool TableHost::HandedToComputer(int seat) const
{
    return seat >= 0 && seat < MaxSeats && claims_[seat].handed;
}

// The callbacks keep a plain pointer, which holds because the guest lives on the heap and only its
// owner moves, from guests_ to closed_. A link that closes by itself keeps the seats claimed, so
// the guest can come back with its token.
void TableHost::Accept(std::unique_ptr<Connection> link)
{
    auto guest = std::make_unique<Guest>();
    Guest* raw = guest.get();
    guest->link = std::move(link);
    guest->link->OnReceived = [this, raw](const QByteArray& bytes) { Receive(*raw, bytes); };
    guest->link->OnClosed = [this, raw](const QString&) { Drop(*raw, false); };
    guests_.push_back(std::move(guest));
}

// The held messages are settled first, while endedAt_ still speaks of the old game. The clock is
// reset before the state is built, as the state carries it.
void TableHost::NewGame()
{
    SettleHeld();
    stopped_ = false;
    {
        // Silences Broadcast during the deal, so the guests get one whole state instead of a
        // message for each change. The guard lifts the silence even if the deal throws.
        dealing_ = true;
        const auto dealt = qScopeGuard([this] { dealing_ = false; });
        board_.NewGame();
    }
    dealtAt_ = now_();
    pausedMs_ = 0;
    pauseStart_ = -1;
    endedAt_ = -1;
    Broadcast(PublicState());
}

// The queue is emptied first, otherwise the state would line up behind an outcome that waits for a
// card.
void TableHost::SendTable()
{
    SettleHeld();
    Broadcast(PublicState());
}

// With stopped_ set, the state has no cards, no clock and nobody on turn, and later side changes
// on the board are not told until the next deal.
void TableHost::GameStopped()
{
    SettleHeld();
    stopped_ = true;
    Broadcast(PublicState());
}

// The goodbyes go out before any link closes, since Send skips a dropped guest. Drop takes the
// guest out of guests_, so the loop takes the front one until none is left.
void TableHost::Close()
{
    SettleHeld();
    for (const std::unique_ptr<Guest>& guest : guests_) {
        if (!guest->dropped && guest->greeted)
            Send(*guest, Wire::Message(Wire::Bye));
    }
    while (!guests_.empty())
        Drop(*guests_.front(), true);
}

void TableHost::FreeSeat(int seat)
{
    if (!SeatAway(seat))
        return;
    // Before the claim is cleared: HandOver compares with claim.handed, and once that is reset it
    // would return at once and leave the player a computer. Drop then frees the guest's other
    // seats too.
    HandOver(seat, false);
    if (Guest* guest = claims_[seat].guest) {
        Drop(*guest, true);
    } else {
        claims_[seat] = {};
        SeatNews(seat);
    }
}

// Nothing is sent here; the set travels with the next whole state, so set it before the deal.
// Names are cut to the length the protocol allows, and a digest of another size is left out of the
// state.
void TableHost::SetPictureSet(const QString& folder, const QString& name, const QByteArray& digest)
{
    setFolder_ = folder.left(Wire::MaxSetNameLength);
    setName_ = name.left(Wire::MaxSetNameLength);
    setDigest_ = digest;
}

// pauseStart_ is -1 unless a pause is running, so a call that brings no change does nothing. Each
// pause adds its length to pausedMs_ when it ends. The ping carries the clock and the pause to the
// guests at once, not at the next beat.
void TableHost::PauseChanged()
{
    if (board_.Paused() == (pauseStart_ >= 0))
        return;
    if (board_.Paused()) {
        pauseStart_ = now_();
    } else {
        pausedMs_ += now_() - pauseStart_;
        pauseStart_ = -1;
    }
    for (const std::unique_ptr<Guest>& guest : guests_) {
        if (guest->greeted)
            Send(*guest, PingMessage(*guest));
    }
}

// Times already taken, such as dealtAt_ or the time in a ping under way, are readings of the
// former clock and do not compare with the new one. Set it before the first deal and the first
// guest.
void TableHost::SetClock(std::function<qint64()> nowMs)
{
    now_ = std::move(nowMs);
}

// Time since the deal without the pauses, 0 before any deal. Dealt at 2000, paused from 10000 to
// 14000 and read at 20000, it gives 20000 - 2000 - 4000 = 14000. A game that is over stays at its
// end, and a running pause stays at its start.
qint64 TableHost::GameClockMs() const
{
    if (dealtAt_ < 0)
        return 0;
    const qint64 end = endedAt_ >= 0 ? endedAt_ : pauseStart_ >= 0 ? pauseStart_ : now_();
    return std::max<qint64>(0, end - dealtAt_ - pausedMs_);
}

int TableHost::LatencyMs(int seat) const
{
    const Guest* guest = seat >= 0 && seat < MaxSeats ? claims_[seat].guest : nullptr;
    return guest ? guest->latencyMs : -1;
}

// The token marks the claim, not the link: a seat whose guest lost the link still counts as taken.
bool TableHost::SeatTaken(int seat) const
{
    return seat >= 0 && seat < MaxSeats && !claims_[seat].token.isEmpty();
}

// Away means claimed with no link, or with a link silent for too long. A seat nobody claimed is
// not away.
bool TableHost::SeatAway(int seat) const
{
    if (!SeatTaken(seat))
        return false;
    const Guest* guest = claims_[seat].guest;
    return guest == nullptr || guest->away;
}

int TableHost::GuestCount() const
{
    return static_cast<int>(std::count_if(guests_.begin(), guests_.end(),
                                          [](const auto& guest) { return guest->greeted; }));
}

// Remote seats beyond the players of the board do not count. With remote seats 1, 2 and 3, three
// players and seat 1 taken, only seat 2 is free.
int TableHost::FreeSeats() const
{
    return static_cast<int>(
        std::count_if(remoteSeats_.begin(), remoteSeats_.end(), [this](int seat) {
            return seat < board_.PlayerCount() && !SeatTaken(seat);
        }));
}

int TableHost::Strikes(int seat) const
{
    const Guest* guest = seat >= 0 && seat < MaxSeats ? claims_[seat].guest : nullptr;
    return guest ? guest->strikes : 0;
}

// Any bytes are a sign of life, whole message or not, and bring an away guest back before they are
// read. A guest dropped on the way is parked in closed_ until the next Tick, so the reference
// stays valid to the end of the loop.
void TableHost::Receive(Guest& guest, const QByteArray& bytes)
{
    if (guest.dropped)
        return;
    guest.silentMs = 0;
    if (guest.away)
        SetAway(guest, false);
    guest.reader.Feed(bytes);
    QCborMap message;
    while (!guest.dropped) {
        switch (guest.reader.Next(message)) {
        case FrameReader::Result::Incomplete: return;
        // A broken stream ends the link, while a malformed message costs a strike and reading goes
        // on with the next one.
        case FrameReader::Result::Broken: Drop(guest, true); return;
        case FrameReader::Result::Malformed: Strike(guest); break;
        case FrameReader::Result::Message:
            // Messages above the limit are not handled, and each one is a strike. Tick sets the
            // count back to zero at every flood window.
            if (++guest.messages > MaxMessagesPerWindow)
                Strike(guest);
            else
                Handle(guest, message);
            break;
        }
    }
}

// Until the greeting is accepted every message goes to Greet. After it, a ping needs no answer, as
// its bytes have already reset the silence, and a second greeting is a strike like any unknown
// message.
void TableHost::Handle(Guest& guest, const QCborMap& message)
{
    if (!guest.greeted) {
        Greet(guest, message);
        return;
    }
    if (Wire::IsType(message, Wire::Reveal))
        Move(guest, message, false);
    else if (Wire::IsType(message, Wire::Hint))
        Move(guest, message, true);
    else if (Wire::IsType(message, Wire::Pong))
        TakePong(guest, message);
    else if (Wire::IsType(message, Wire::EndMiss))
        EndMiss(guest, message);
    else if (Wire::IsType(message, Wire::Bye))
        // Between games nothing holds the seat for a guest who said goodbye: another may
        // take it before the next deal.
        Drop(guest, !board_.GameRunning());
    else if (!Wire::IsType(message, Wire::Ping))
        Strike(guest);
}

// Seats a guest either by token, giving back all the seats claimed with it, or by names, taking
// one free seat for each. A refusal drops the guest before any seat is claimed for it.
void TableHost::Greet(Guest& guest, const QCborMap& message)
{
    if (!Wire::IsType(message, Wire::Hello)) {
        Refuse(guest, static_cast<int>(Wire::Refusal::BadGreeting));
        return;
    }
    // The version first, whatever else the greeting holds: a guest of another version may
    // greet otherwise.
    const QCborValue version = message.value(Wire::KeyVersion);
    if (!version.isInteger() || version.toInteger() != Wire::ProtocolVersion) {
        Refuse(guest, static_cast<int>(Wire::Refusal::OtherVersion));
        return;
    }
    QList<int> seats;
    if (message.contains(Wire::KeyToken)) {
        const std::optional<QByteArray> token =
            Wire::Bytes(message, Wire::KeyToken, Wire::TokenSize);
        // A malformed token skips the loop and is refused like an unknown one. Several seats may
        // match, as a guest with several players has one token for all.
        for (int seat = 0; token && seat < MaxSeats; ++seat) {
            if (claims_[seat].token == *token)
                seats.append(seat);
        }
        if (seats.isEmpty()) {
            Refuse(guest, static_cast<int>(Wire::Refusal::UnknownToken));
            return;
        }
        // The link it comes back on replaces any it had.
        if (Guest* old = claims_[seats.front()].guest; old && old != &guest)
            Drop(*old, false);
        guest.seats = seats;
        // The claim points to the guest before HandOver sends its news, so the seat is told as
        // present. That news goes to the others only, because this guest is not greeted yet.
        for (int seat : seats) {
            claims_[seat].guest = &guest;
            HandOver(seat, false);
        }
    } else {
        const QCborValue names = message.value(Wire::KeyNames);
        if (!names.isArray() || names.toArray().isEmpty() || names.toArray().size() > MaxSeats) {
            Refuse(guest, static_cast<int>(Wire::Refusal::BadGreeting));
            return;
        }
        QStringList cleanNames;
        for (const QCborValue& name : names.toArray()) {
            // The length is checked before trimming, so surrounding spaces count towards the
            // limit.
            if (!name.isString() || name.toString().trimmed().isEmpty() ||
                name.toString().size() > Wire::MaxNameLength) {
                Refuse(guest, static_cast<int>(Wire::Refusal::BadGreeting));
                return;
            }
            // As a name typed here: the history keeps it in code page 1250.
            cleanNames.append(FitCp1250(name.toString().trimmed()));
        }
        // Names take the free seats in the order of remoteSeats_: with 1 and 3 free, the first
        // name gets 1 and the second 3. It is all or nothing: three names for two free seats are
        // refused and claim none.
        for (int seat : remoteSeats_) {
            if (seats.size() < cleanNames.size() && seat < board_.PlayerCount() && !SeatTaken(seat))
                seats.append(seat);
        }
        if (seats.size() < cleanNames.size()) {
            Refuse(guest, static_cast<int>(Wire::Refusal::TableFull));
            return;
        }
        const QByteArray token = NewToken();
        for (int k = 0; k < seats.size(); ++k) {
            claims_[seats[k]] = {token, &guest};
            THrac& player = *board_.Players().Items(seats[k]);
            player.SetName(cleanNames[k]);
            // A seat the computer kept for a guest who was dropped is a person's again.
            player.SetRole(PlayerRole::User);
        }
        guest.seats = seats;
    }
    // Set only now, so no broadcast reaches the guest before its welcome. The state follows the
    // welcome, and the seat news comes last, to this guest as well.
    guest.greeted = true;
    QCborMap welcome = Wire::Message(Wire::Welcome);
    welcome.insert(Wire::KeyVersion, Wire::ProtocolVersion);
    QCborArray seatList;
    for (int seat : guest.seats)
        seatList.append(seat);
    welcome.insert(Wire::KeySeats, seatList);
    welcome.insert(Wire::KeyToken, claims_[guest.seats.front()].token);
    Send(guest, welcome);
    Send(guest, PublicState());
    // The first round trip at once, not at the next beat.
    Send(guest, PingMessage(guest));
    for (int seat : guest.seats)
        SeatNews(seat);
}

// Plays a guest's move on the board, which has the last word on the rules. The seat must be the
// guest's own, on turn in a running game and not played by the computer; anything else is a
// strike.
void TableHost::Move(Guest& guest, const QCborMap& message, bool hint)
{
    const std::optional<int> seat = Wire::Int(message, Wire::KeySeat, 0, MaxSeats - 1);
    if (!seat || !guest.seats.contains(*seat) || !board_.GameRunning() ||
        board_.CurrentPlayerIndex() != *seat || claims_[*seat].handed) {
        Strike(guest);
        return;
    }
    // A paused game refuses every move; the guest may not have heard of the pause yet and is
    // not blamed for it.
    if (board_.Paused())
        return;
    if (hint) {
        board_.RandomHint();
        // Whether a hint shows after the call serves as the board's answer.
        if (!board_.HintActive())
            Strike(guest);
        return;
    }
    const std::optional<int> card =
        Wire::Int(message, Wire::KeyCard, 0, board_.Cards().Count() - 1);
    if (!card || !board_.RevealCard(*card))
        Strike(guest);
}

// The guest sends back the time of a ping, so the difference to now is the round trip: sent at
// 5000 and back at 5040 makes 40 ms. The cap keeps the value within an int.
void TableHost::TakePong(Guest& guest, const QCborMap& message)
{
    const qint64 now = now_();
    const QCborValue time = message.value(Wire::KeyTime);
    // Only a time this host sent comes back: one from the future is made up.
    if (!time.isInteger() || time.toInteger() < 0 || time.toInteger() > now) {
        Strike(guest);
        return;
    }
    const int latency = static_cast<int>(std::min<qint64>(now - time.toInteger(), 1 << 30));
    // Stores the new value and stops here if it equals the old one, so the handler hears of
    // changes only.
    if (std::exchange(guest.latencyMs, latency) == latency)
        return;
    for (int seat : guest.seats) {
        if (claims_[seat].guest == &guest)
            OnLatencyChanged(seat);
    }
}

// Asking for a seat that is not the guest's own is a strike; asking when no miss waits is ignored.
void TableHost::EndMiss(Guest& guest, const QCborMap& message)
{
    const std::optional<int> seat = Wire::Int(message, Wire::KeySeat, 0, MaxSeats - 1);
    if (!seat || !guest.seats.contains(*seat)) {
        Strike(guest);
        return;
    }
    // A click here may have ended the miss while the guest's message was on its way.
    if (board_.CurrentPlayerIndex() == *seat && board_.MissWaiting())
        board_.EndMissLook();
}

// Built for one guest, as it carries that guest's own round trip. The clock and the pause go in
// only with a dealt game that was not stopped.
QCborMap TableHost::PingMessage(const Guest& guest) const
{
    QCborMap ping = Wire::Message(Wire::Ping);
    ping.insert(Wire::KeyTime, now_());
    if (guest.latencyMs >= 0)
        ping.insert(Wire::KeyRoundTrip, guest.latencyMs);
    if (dealtAt_ >= 0 && !stopped_) {
        ping.insert(Wire::KeyClock, GameClockMs());
        ping.insert(Wire::KeyPaused, board_.Paused());
    }
    return ping;
}

// A guest may reach MaxStrikes; the next one drops it and frees its seats. Callers must expect the
// guest to be dropped when this returns.
void TableHost::Strike(Guest& guest)
{
    if (++guest.strikes > MaxStrikes)
        Drop(guest, true);
}

// The answer goes out before the drop, because Send ignores a dropped guest.
void TableHost::Refuse(Guest& guest, int reason)
{
    QCborMap message = Wire::Message(Wire::Refused);
    message.insert(Wire::KeyReason, reason);
    message.insert(Wire::KeyVersion, Wire::ProtocolVersion);
    Send(guest, message);
    Drop(guest, true);
}

// Takes a guest off the table. With freeSeats its claims are wiped and others may take the seats;
// without it only the link is forgotten, and the token, the handover and the time away remain for
// its return.
void TableHost::Drop(Guest& guest, bool freeSeats)
{
    if (guest.dropped)
        return;
    // Marked before closing, so a drop that comes back through OnClosed ends at the check above.
    guest.dropped = true;
    guest.link->Close();
    const auto it = std::find_if(guests_.begin(), guests_.end(),
                                 [&](const auto& held) { return held.get() == &guest; });
    // Parked, not freed: the call may come from inside this guest's own link callback or Receive
    // loop. It leaves guests_ before the seat news is broadcast.
    closed_.push_back(std::move(*it));
    guests_.erase(it);
    for (int seat : guest.seats) {
        // A seat that has passed to another link is not this guest's to release.
        if (claims_[seat].guest != &guest)
            continue;
        if (freeSeats)
            claims_[seat] = {};
        else
            claims_[seat].guest = nullptr;
        SeatNews(seat);
    }
}

// Frees the guests dropped since the last tick, then ages the rest. The silence, greeting and
// absence counters grow by TickInterval, so a limit is noticed at the first tick past it.
void TableHost::Tick()
{
    closed_.clear();
    ++ticks_;
    // Whole-number division: an interval that is no multiple of TickInterval is rounded down, and
    // one shorter than it would divide by zero.
    const bool beat = ticks_ % (HeartbeatInterval / TickInterval) == 0;
    const bool window = ticks_ % (FloodWindow / TickInterval) == 0;
    // Dropping changes the list: walk a copy.
    std::vector<Guest*> guests;
    for (const std::unique_ptr<Guest>& guest : guests_)
        guests.push_back(guest.get());
    // The copied pointers stay valid although guests may be dropped on the way, since Drop moves
    // them to closed_, which is cleared only at the top of a tick.
    for (Guest* guest : guests) {
        if (guest->dropped)
            continue;
        guest->silentMs += TickInterval;
        guest->ageMs += TickInterval;
        if (window) {
            guest->messages = 0;
            // One strike is forgiven in each window, so rare slips never add up to a drop.
            guest->strikes = std::max(0, guest->strikes - 1);
        }
        if (!guest->greeted) {
            // Measured by age, not silence: a link that keeps sending bytes without a valid
            // greeting is dropped as well.
            if (guest->ageMs > GreetingTimeout)
                Drop(*guest, true);
            continue;
        }
        if (!guest->away && guest->silentMs > AwayAfter)
            SetAway(*guest, true);
        if (beat)
            Send(*guest, PingMessage(*guest));
    }
    for (int seat = 0; seat < MaxSeats; ++seat) {
        Claim& claim = claims_[seat];
        // During a game a remote seat with nobody there holds up the table as one away does.
        const bool absent = SeatAway(seat) || (board_.GameRunning() &&
                                               remoteSeats_.contains(seat) && !SeatTaken(seat));
        if (!absent) {
            claim.awayMs = 0;
            continue;
        }
        claim.awayMs += TickInterval;
        // The time away keeps counting after a handover, and claim.handed stops it from being done
        // again.
        if (handoverMs_ != NoHandover && !claim.handed && claim.awayMs > handoverMs_ &&
            seat < board_.PlayerCount())
            HandOver(seat, true);
    }
}

// Switches a seat between its person and the computer; it does nothing when the seat is already so
// or the board has no such player. The memory is cleared so the computer starts from nothing at
// its level.
void TableHost::HandOver(int seat, bool toComputer)
{
    Claim& claim = claims_[seat];
    if (claim.handed == toComputer || seat >= board_.PlayerCount())
        return;
    claim.handed = toComputer;
    THrac& player = *board_.Players().Items(seat);
    player.SetRole(toComputer ? PlayerRole::Computer : PlayerRole::User);
    if (toComputer) {
        player.SetLevel(handoverLevel_);
        player.Memory().Clear();
    }
    SeatNews(seat);
    // A computer that takes over on turn plays at once; one that gives back makes no move,
    // as it plays only while its player is a computer.
    if (toComputer && board_.GameRunning())
        board_.ScheduleComputerMove();
}

void TableHost::SeatNews(int seat)
{
    Broadcast(SeatMessage(seat));
    OnSeatChanged(seat);
}

// The flag is set first because the seat news reads it. HandOver sends that news itself, so the
// other branch is only for seats that are not given back.
void TableHost::SetAway(Guest& guest, bool away)
{
    guest.away = away;
    if (!guest.greeted)
        return;
    for (int seat : guest.seats) {
        if (!away && claims_[seat].guest == &guest && claims_[seat].handed)
            HandOver(seat, false);
        else
            SeatNews(seat);
    }
}

// Goes straight to one guest, past the queue of held messages.
void TableHost::Send(Guest& guest, const QCborMap& message)
{
    if (!guest.dropped)
        guest.link->Send(FrameReader::Encode(message));
}

// Keeps the order of events: while an outcome waits for a card, whatever comes later lines up
// behind it, though it waits for no face itself. During a deal the message is discarded, as a
// whole state follows.
void TableHost::Broadcast(const QCborMap& message)
{
    if (dealing_)
        return;
    if (held_.empty())
        SendToAll(message);
    else
        held_.push_back({message, {}});
}

// The board may decide a pair or a miss while a card is still turning. The outcome is then held
// with the faces it waits for, so no guest hears the result before seeing the cards. The faces are
// prepared here in case SettleHeld has to send them.
void TableHost::BroadcastOutcome(const QCborMap& message, const TKarta& first, const TKarta& second)
{
    Held held{message, {}};
    for (const TKarta* card : {&first, &second}) {
        if (card->Side() != CardSide::FaceUp)
            held.faces.emplace_back(board_.Cards().IndexOf(card), ShownMessage(*card));
    }
    if (held.faces.empty())
        Broadcast(message);
    else
        held_.push_back(std::move(held));
}

// Sends from the front up to the first message that still waits for a face.
void TableHost::Flush()
{
    while (!held_.empty() && held_.front().faces.empty()) {
        SendToAll(held_.front().message);
        held_.pop_front();
    }
}

// Empties the queue before a whole state or the closing. After a finished game each held outcome
// goes out behind its faces; otherwise the messages are discarded. SendToAll is used because
// Broadcast would append to the queue being walked.
void TableHost::SettleHeld()
{
    // Of a game that is over every card is known: the last one still turning is the partner
    // of one face up.
    if (endedAt_ >= 0) {
        for (const Held& held : held_) {
            for (const auto& face : held.faces)
                SendToAll(face.second);
            SendToAll(held.message);
        }
    }
    held_.clear();
}

void TableHost::SendToAll(const QCborMap& message)
{
    const QByteArray frame = FrameReader::Encode(message);
    for (const std::unique_ptr<Guest>& guest : guests_) {
        if (guest->greeted && !guest->dropped)
            guest->link->Send(frame);
    }
}

// A remote seat played by the computer is told as a computer. A seat the board has no player for
// gets neither name nor score.
QCborMap TableHost::SeatMessage(int seat) const
{
    QCborMap message = Wire::Message(Wire::SeatNews);
    message.insert(Wire::KeySeat, seat);
    if (seat < board_.PlayerCount()) {
        const THrac& player = *board_.Players().Items(seat);
        message.insert(Wire::KeyName, player.Name().left(Wire::MaxNameLength));
        message.insert(Wire::KeyScore, player.Score());
    }
    const bool computer =
        seat < board_.PlayerCount() && board_.Players().Items(seat)->Role() == PlayerRole::Computer;
    const Wire::SeatKind kind = computer                      ? Wire::SeatKind::Computer
                                : remoteSeats_.contains(seat) ? Wire::SeatKind::RemotePerson
                                                              : Wire::SeatKind::HostPerson;
    message.insert(Wire::KeyKind, static_cast<int>(kind));
    message.insert(Wire::KeyAway, SeatAway(seat));
    return message;
}

// The whole public picture, for a new guest and after every deal. The current seat is -1 with no
// cards on the board or a stopped game, and the keys of the picture set are there only when a
// folder is set.
QCborMap TableHost::PublicState() const
{
    QCborMap state = Wire::Message(Wire::State);
    state.insert(Wire::KeySize, board_.BoardSize());
    state.insert(Wire::KeyPairing, static_cast<int>(board_.CurrentPairing()));
    state.insert(Wire::KeyRunning, board_.GameRunning());
    state.insert(Wire::KeyCurrent,
                 board_.Cards().Count() > 0 && !stopped_ ? board_.CurrentPlayerIndex() : -1);
    QCborArray players;
    for (int seat = 0; seat < board_.PlayerCount(); ++seat)
        players.append(SeatMessage(seat));
    state.insert(Wire::KeyPlayers, players);
    if (!setFolder_.isEmpty()) {
        state.insert(Wire::KeySetFolder, setFolder_);
        state.insert(Wire::KeySetName, setName_);
        if (setDigest_.size() == Wire::SetDigestSize)
            state.insert(Wire::KeySetDigest, setDigest_);
    }
    if (dealtAt_ >= 0 && !stopped_) {
        state.insert(Wire::KeyClock, GameClockMs());
        state.insert(Wire::KeyPaused, board_.Paused());
    }
    // A face only for a card that is face up: of the others, nothing but their side.
    QCborArray cards;
    for (int i = 0; !stopped_ && i < board_.Cards().Count(); ++i) {
        const TKarta& card = *board_.Cards().Items(i);
        QCborMap entry;
        entry.insert(Wire::KeySide, static_cast<int>(card.Side()));
        if (card.Side() == CardSide::FaceUp) {
            entry.insert(Wire::KeyPairId, card.PairId());
            entry.insert(Wire::KeyFace, static_cast<int>(card.Face()));
            entry.insert(Wire::KeyName, card.FaceName());
        }
        cards.append(entry);
    }
    state.insert(Wire::KeyCards, cards);
    return state;
}

// Any side but FaceUp is told as hidden, with the card's place alone. A face goes through the
// queue when an outcome waits for it, else as an ordinary broadcast.
void TableHost::CardSideChanged(TKarta& card)
{
    if (stopped_)
        return;
    const int index = board_.Cards().IndexOf(&card);
    if (card.Side() != CardSide::FaceUp) {
        QCborMap message = Wire::Message(Wire::Hidden);
        message.insert(Wire::KeyCard, index);
        Broadcast(message);
        return;
    }
    // The face goes just before the first message that waits for it. Cards turn face up in
    // the order they were revealed, so nothing before it waits for another face.
    const auto waits = [index](const std::pair<int, QCborMap>& face) {
        return face.first == index;
    };
    const auto first = std::find_if(held_.begin(), held_.end(), [&](const Held& held) {
        return std::any_of(held.faces.begin(), held.faces.end(), waits);
    });
    if (first == held_.end()) {
        Broadcast(ShownMessage(card));
        return;
    }
    // Example: a miss waits for card 5 with a turn behind it. Card 5 is struck from all that wait
    // for it, its face is put before the miss, and Flush sends the face, the miss and the turn in
    // that order.
    for (auto later = first; later != held_.end(); ++later)
        std::erase_if(later->faces, waits);
    held_.insert(first, {ShownMessage(card), {}});
    Flush();
}

// Carries what identifies the card, so it may reach the guests only once the card is face up or
// the game is over; BroadcastOutcome builds it earlier but keeps it in the queue.
QCborMap TableHost::ShownMessage(const TKarta& card) const
{
    QCborMap message = Wire::Message(Wire::Shown);
    message.insert(Wire::KeyPairId, card.PairId());
    message.insert(Wire::KeyFace, static_cast<int>(card.Face()));
    message.insert(Wire::KeyName, card.FaceName());
    message.insert(Wire::KeyCard, board_.Cards().IndexOf(&card));
    return message;
}

QCborArray TableHost::Cards(const TKarta& first, const TKarta& second) const
{
    return {board_.Cards().IndexOf(&first), board_.Cards().IndexOf(&second)};
}
