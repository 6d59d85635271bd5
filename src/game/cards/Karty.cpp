// SPDX-License-Identifier: MIT
#include "Karty.h"

#include "services/Timer.h"

#include <utility>

// Runs a card's flip on its own timer and keeps a list's counts of face-down and face-up cards in
// step with it. Flip starts the timer, AnimationTick counts the steps down and turns the card
// half-way through SetSide, and the side events of SetSide lead to the counts in TKarty.
TKarta::TKarta(TimerService& timers) : animationTimer_(timers.createTimer())
{
    animationTimer_->setEnabled(false);
    animationTimer_->setInterval(AnimationInterval);
    animationTimer_->setHandler([this] { AnimationTick(); });
}

TKarta::~TKarta() = default;

bool TKarta::IsFlipping() const
{
    return animationTimer_->isEnabled();
}

void TKarta::Flip()
{
    animationStep_ = FirstStep;
    animationTimer_->setEnabled(true);
    if (observer_)
        observer_->FlipStarted();
}

void TKarta::SetPaused(bool paused)
{
    animationTimer_->setPaused(paused);
}

void TKarta::SetTurnHeld(bool held)
{
    turnHeld_ = held;
    // The exchange clears the mark, so a second release cannot turn the card again; a release
    // before step 0 finds no mark and leaves the turn to the tick.
    if (held || !std::exchange(waitingToTurn_, false))
        return;
    // The tick at step 0 stopped before the turn: the turn is what it left to do. Its
    // handlers run last, as they may free the card.
    --animationStep_;
    animationTimer_->setPaused(false);
    SetSide(side_ == CardSide::FaceDown ? CardSide::FaceUp : CardSide::FaceDown);
}

void TKarta::AnimationTick()
{
    if (observer_)
        observer_->FlipStep(animationStep_);
    // The step stays at 0 and the observer has already been told of it, so SetTurnHeld finishes
    // the turn itself instead of repeating this tick.
    if (animationStep_ == 0 && turnHeld_) {
        waitingToTurn_ = true;
        animationTimer_->setPaused(true);
        return;
    }
    if (animationStep_ == 0)
        SetSide(side_ == CardSide::FaceDown ? CardSide::FaceUp : CardSide::FaceDown);
    --animationStep_;
    if (animationStep_ == LastStep) {
        // Stopped before the handlers run, so that a new Flip started by one of them is not
        // switched off again.
        animationTimer_->setEnabled(false);
        if (observer_)
            observer_->FlipEnded();
        // The handler may free this card: it runs last.
        OnFlipDone(*this);
    }
}

void TKarta::SetSide(CardSide side)
{
    if (side == side_)
        return;
    bool allow = true;
    // side_ still holds the old side here, which the list's handler reads to move the card from
    // one count to the other.
    OnSideChanging(*this, side, allow);
    if (!allow)
        return;
    side_ = side;
    if (observer_)
        observer_->SideChanged(side);
    OnSideChanged(*this);
}

TKarta* TKarty::Add()
{
    TKarta* card = cards_.Append(std::make_unique<TKarta>(timers_));
    card->OnClick = [this](TKarta& clicked) { OnCardClick(clicked); };
    card->OnSideChanging = [this](TKarta& changing, CardSide newSide, bool&) {
        CardSideChanging(changing.Side(), newSide);
    };
    card->OnSideChanged = [this](TKarta& changed) { OnCardSideChanged(changed); };
    return card;
}

void TKarty::Delete(int index)
{
    // Read first, as the card is gone after the deletion.
    const CardSide side = Items(index)->Side();
    cards_.Delete(index);
    CountSide(side, -1);
}

void TKarty::Clear()
{
    cards_.Clear();
    faceDownCount_ = 0;
    faceUpCount_ = 0;
}

void TKarty::CardSideChanging(CardSide oldSide, CardSide newSide)
{
    // A card not shown is in neither count, so taking away a face-down card only lowers the
    // face-down count.
    CountSide(oldSide, -1);
    CountSide(newSide, +1);
}

void TKarty::CountSide(CardSide side, int delta)
{
    if (side == CardSide::FaceDown)
        faceDownCount_ += delta;
    else if (side == CardSide::FaceUp)
        faceUpCount_ += delta;
}
