// SPDX-License-Identifier: MIT
#include "Karty.h"

#include "cards/CardImage.h"
#include "services/Timer.h"

#include <algorithm>

namespace {

// The flip narrows the card for six ticks, turns it at step 0 and widens it until step -7.
constexpr int FirstStep = 6;
// Reaching this value ends the flip, so ticks run for steps 6 to -6: 13 ticks, about 390 ms.
constexpr int LastStep = -7;

} // namespace

TKarta::TKarta(TimerService& timers) : image_(new CardImage), animationTimer_(timers.createTimer())
{
    animationTimer_->setEnabled(false);
    animationTimer_->setInterval(AnimationInterval);
    animationTimer_->setHandler([this] { AnimationTick(); });
    image_->OnClick = [this] { OnClick(*this); };
}

TKarta::~TKarta()
{
    // The pointer is already null if a parent widget deleted the image first, and deleting null
    // does nothing.
    delete image_.data();
}

bool TKarta::IsFlipping() const
{
    return animationTimer_->isEnabled();
}

// Call it only when no flip is running: the present width becomes the one the card returns to.
void TKarta::Flip()
{
    animationStep_ = FirstStep;
    animationTimer_->setEnabled(true);
    SetFullWidth(width_);
}

void TKarta::AnimationTick()
{
    // For a width of 112 the step is 18: six ticks narrow the card to 4, step 0 sets it to 0, and
    // six more widen it to 108. The last tick then restores the 4 lost to rounding.
    const int step = fullWidth_ / 6;
    SetWidth(animationStep_ > 0 ? width_ - step : width_ + step);
    if (image_)
        image_->repaint();
    if (animationStep_ == 0) {
        SetWidth(0);
        // A card that is not shown also turns face down here.
        SetSide(side_ == CardSide::FaceDown ? CardSide::FaceUp : CardSide::FaceDown);
    }
    --animationStep_;
    if (animationStep_ == LastStep) {
        // The timer stops before OnFlipDone, so the handler finds IsFlipping false and may start
        // another flip.
        animationTimer_->setEnabled(false);
        SetWidth(fullWidth_);
        // The handler may free this card: it runs last.
        OnFlipDone(*this);
    }
}

void TKarta::SetSide(CardSide side)
{
    if (side == side_)
        return;
    bool allow = true;
    OnSideChanging(*this, side, allow);
    if (!allow)
        return;
    side_ = side;
    OnSideChanged(*this);
    // The side and the events are dealt with by now, so the card's state stays right even without
    // a control.
    if (!image_)
        return;
    switch (side) {
    case CardSide::FaceDown: image_->SetPicture(backPicture_); break;
    case CardSide::FaceUp: image_->SetPicture(facePicture_); break;
    case CardSide::NotShown: image_->SetPicture(CardPicture()); break;
    }
}

void TKarta::SetWidth(int width)
{
    width_ = width;
    ApplyGeometry();
}

void TKarta::SetHeight(int height)
{
    height_ = height;
    ApplyGeometry();
}

void TKarta::SetLeft(int left)
{
    left_ = left;
    ApplyGeometry();
}

void TKarta::SetTop(int top)
{
    top_ = top;
    ApplyGeometry();
}

void TKarta::SetFullWidth(int width)
{
    fullWidth_ = width;
    ApplyGeometry();
}

void TKarta::SetParent(QWidget* parent)
{
    if (!image_)
        return;
    image_->setParent(parent);
    // Qt hides a widget when its parent changes, so it has to be shown again.
    image_->show();
}

void TKarta::ApplyGeometry()
{
    if (!image_)
        return;
    // The rest size goes first so that a repaint caused by the new geometry already uses it.
    // Negative sizes, as on a very small board, are kept in the fields but shown as 0.
    image_->SetRestSize(QSize(fullWidth_, height_));
    image_->setGeometry(left_, top_, std::max(width_, 0), std::max(height_, 0));
}

TKarta* TKarty::Add()
{
    TKarta* card = cards_.Append(std::make_unique<TKarta>(timers_));
    card->SetWidth(20);
    card->SetHeight(20);
    card->OnClick = [this](TKarta& clicked) { OnCardClick(clicked); };
    // The permission flag must stay untouched: the counts move before the side does, and a refusal
    // would leave them wrong.
    card->OnSideChanging = [this](TKarta& changing, CardSide newSide, bool&) {
        CardSideChanging(changing.Side(), newSide);
    };
    card->OnSideChanged = [this](TKarta& changed) { OnCardSideChanged(changed); };
    return card;
}

void TKarty::Delete(int index)
{
    // The side is read first because the card is gone after the deletion.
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
    // Sides that are not shown have no count, so a new card turned face down only adds one to
    // faceDownCount_.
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
