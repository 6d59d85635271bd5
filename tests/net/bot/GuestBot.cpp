// SPDX-License-Identifier: MIT
#include "GuestBot.h"

#include "LoggedConnection.h"
#include "tls/TlsConnection.h"

#include <QJsonArray>

// Plays one seat from what a TableGuest reports. The observer calls update known_, round_ and
// pending_, and queue Play on the event loop, which asks Choose for a card and sends the reveal.
// Each try to connect builds a new guest and link, while the token and the known faces stay here
// and outlive them. Finish reports the outcome through OnFinished.
GuestBot::GuestBot(const Options& options, TimerService& timers)
    : options_(options), timers_(timers), log_(options.logPath, clock_), choices_(options.seed)
{
    retry_.setSingleShot(true);
    retry_.setInterval(RetryInterval);
    QObject::connect(&retry_, &QTimer::timeout, &context_, [this] {
        if (!guest_->Seated())
            ComeBack();
    });
}

GuestBot::~GuestBot()
{
    if (guest_)
        guest_->SetObserver(nullptr);
}

bool GuestBot::Start()
{
    if (!log_.IsOpen())
        return false;
    Connect();
    return true;
}

void GuestBot::Connect()
{
    // The old guest is detached before the assignment below destroys it, so nothing it does on its
    // way out reaches this bot.
    if (guest_)
        guest_->SetObserver(nullptr);
    ++tries_;
    log_.Write({{"ev", "connect"}, {"link", tries_}, {"token", !token_.isEmpty()}});
    auto link = std::make_unique<LoggedConnection>(
        TlsConnection::Connect(options_.host, options_.port, options_.code), log_, tries_);
    guest_ =
        std::make_unique<TableGuest>(std::move(link), timers_, QStringList{options_.name}, token_);
    guest_->SetObserver(this);
    if (!token_.isEmpty())
        retry_.start();
}

void GuestBot::ComeBack()
{
    if (finished_)
        return;
    // The first connection counts as a try and tries_ is not set back on success, so 30 tries
    // allow 29 comebacks over the whole game.
    if (tries_ >= MaxTries) {
        log_.Write({{"ev", "lost"}, {"tries", tries_}});
        Finish(1);
        return;
    }
    Connect();
}

void GuestBot::Later(void (GuestBot::*step)())
{
    // The step runs from the event loop and not inside the guest's own call, since ComeBack
    // destroys the guest that may be calling. With context_ as the receiver, a step still queued
    // when the bot is destroyed is dropped.
    QTimer::singleShot(0, &context_, [this, step] { (this->*step)(); });
}

void GuestBot::Seated()
{
    retry_.stop();
    token_ = guest_->Token();
    QJsonArray seats;
    for (int seat : guest_->Seats())
        seats.append(seat);
    log_.Write({{"ev", "seated"}, {"link", tries_}, {"seats", seats}});
}

void GuestBot::TableChanged()
{
    // A new state drops the turn under way and the unconfirmed reveal, but known_ stays, so faces
    // seen on an earlier link still count.
    round_.clear();
    pending_ = -1;
    for (int card = 0; card < guest_->Cards().size(); ++card) {
        const PublicCard& shown = guest_->Cards()[card];
        if (shown.side == CardSide::FaceUp)
            known_.insert(card, shown.pairId);
    }
    Later(&GuestBot::Play);
}

void GuestBot::CardRevealed(int card, bool)
{
    round_.append(card);
    // No step is queued here: the second card is chosen once CardShown brings the first one's
    // face.
    if (card == pending_)
        pending_ = -1;
}

void GuestBot::CardShown(int card)
{
    known_.insert(card, guest_->Cards()[card].pairId);
    Later(&GuestBot::Play);
}

void GuestBot::CardHidden(int)
{
    round_.clear();
}

void GuestBot::PairFound(int, int)
{
    round_.clear();
    Later(&GuestBot::Play);
}

void GuestBot::PlayerChanged(int)
{
    round_.clear();
    Later(&GuestBot::Play);
}

void GuestBot::GameOver(const QStringList& ranking)
{
    over_ = true;
    log_.Write({{"ev", "over"}, {"ranking", QJsonArray::fromStringList(ranking)}});
    QTimer::singleShot(LeaveAfter, &context_, [this] {
        guest_->Leave();
        Finish(0);
    });
}

void GuestBot::HostAwayChanged(bool away)
{
    log_.Write({{"ev", "hostaway"}, {"away", away}});
    // The link is given up for a new one: the seat's token takes the seat back.
    if (away && !over_)
        Later(&GuestBot::ComeBack);
}

void GuestBot::Ended(const QString& message)
{
    log_.Write({{"ev", "ended"}, {"link", tries_}, {"message", message}});
    if (over_)
        return;
    // A try to come back that found the link still cut tries again; anything else ends it.
    if (!token_.isEmpty() && !guest_->Seated())
        retry_.start(0);
    else
        QTimer::singleShot(0, &context_, [this] { Finish(1); });
}

void GuestBot::Play()
{
    // Several steps may be queued at once, so each checks anew that a move can be made. A pending_
    // of 0 or more is a card still waiting for the host's answer, and no other is sent until then.
    if (!guest_ || !guest_->Seated() || guest_->IsEnded() || pending_ >= 0)
        return;
    const int card = Choose();
    if (card >= 0 && guest_->RevealCard(guest_->Seats().front(), card))
        pending_ = card;
}

int GuestBot::Choose() const
{
    const int seat = guest_->Seats().front();
    // The result -1 stands for no move now, here because no game runs, another seat is to play or
    // two cards are already turned.
    if (!guest_->GameRunning() || guest_->CurrentPlayerIndex() != seat || round_.size() >= 2)
        return -1;
    const QList<PublicCard>& cards = guest_->Cards();
    QList<int> unknown;
    QList<int> free;
    for (int card = 0; card < cards.size(); ++card) {
        if (cards[card].side != CardSide::FaceDown || cards[card].turning)
            continue;
        free.append(card);
        if (!known_.contains(card))
            unknown.append(card);
    }
    if (free.isEmpty())
        return -1;
    // If cards 2 and 7 are free and both known with pair id 5, the first choice is 2; once its
    // face is up, the branch below finds 7.
    if (round_.isEmpty()) {
        for (int card : free) {
            for (int other : free) {
                if (other != card && known_.contains(card) &&
                    known_.value(other, -1) == known_[card])
                    return card;
            }
        }
    } else {
        // The second card waits for the first one's face.
        const int first = round_.front();
        if (cards[first].side != CardSide::FaceUp)
            return -1;
        for (int card : free) {
            if (card != first && known_.value(card, -1) == cards[first].pairId)
                return card;
        }
    }
    return Pick(unknown.isEmpty() ? free : unknown);
}

// The list must not be empty, as the range of indices is 0 to size - 1. Choose has returned before
// this when no card is free.
int GuestBot::Pick(const QList<int>& cards) const
{
    return cards[std::uniform_int_distribution<int>(0,
                                                    static_cast<int>(cards.size()) - 1)(choices_)];
}

void GuestBot::Finish(int code)
{
    // The first code given is the one reported; a later call does nothing.
    if (finished_)
        return;
    finished_ = true;
    retry_.stop();
    log_.Write({{"ev", "finished"}, {"code", code}});
    OnFinished(code);
}
