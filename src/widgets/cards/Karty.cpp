// SPDX-License-Identifier: MIT
#include "Karty.h"

#include "cards/CardImage.h"
#include "core/KartixError.h"
#include "services/Timer.h"

#include <algorithm>

namespace {

// The flip narrows the card for six ticks, turns it at step 0 and widens it until step -7.
constexpr int firstStep = 6;
constexpr int lastStep = -7;

} // namespace

TKarta::TKarta(TimerService& timers) : image_(new CardImage), animationTimer_(timers.createTimer())
{
    animationTimer_->setEnabled(false);
    animationTimer_->setInterval(AnimationInterval);
    animationTimer_->setHandler([this] { AnimationTick(); });
    image_->OnClick = [this] {
        const auto handler = OnClick;
        if (handler)
            handler(*this);
    };
}

TKarta::~TKarta()
{
    delete image_.data();
}

bool TKarta::IsFlipping() const
{
    return animationTimer_->isEnabled();
}

void TKarta::Flip()
{
    animationStep_ = firstStep;
    animationTimer_->setEnabled(true);
    SetFullWidth(width_);
}

void TKarta::AnimationTick()
{
    const int step = fullWidth_ / 6;
    SetWidth(animationStep_ > 0 ? width_ - step : width_ + step);
    if (image_)
        image_->repaint();
    if (animationStep_ == 0) {
        SetWidth(0);
        SetSide(side_ == CardSide::FaceDown ? CardSide::FaceUp : CardSide::FaceDown);
    }
    --animationStep_;
    if (animationStep_ == lastStep) {
        animationTimer_->setEnabled(false);
        SetWidth(fullWidth_);
        // The handler may free this card: it runs last and nothing is touched after it.
        const auto handler = OnFlipDone;
        if (handler)
            handler(*this);
    }
}

void TKarta::SetSide(CardSide side)
{
    if (side == side_)
        return;
    bool allow = true;
    if (OnSideChanging)
        OnSideChanging(*this, side, allow);
    if (!allow)
        return;
    side_ = side;
    if (const auto changed = OnSideChanged)
        changed(*this);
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
    image_->show();
}

void TKarta::ApplyGeometry()
{
    if (!image_)
        return;
    image_->SetRestSize(QSize(fullWidth_, height_));
    image_->setGeometry(left_, top_, std::max(width_, 0), std::max(height_, 0));
}

TKarta* TKarty::Add()
{
    cards_.push_back(std::make_unique<TKarta>(timers_));
    TKarta* card = cards_.back().get();
    card->SetWidth(20);
    card->SetHeight(20);
    card->OnClick = [this](TKarta& clicked) {
        const auto handler = OnCardClick;
        if (handler)
            handler(clicked);
    };
    card->OnSideChanging = [this](TKarta& changing, CardSide newSide, bool&) {
        CardSideChanging(changing.Side(), newSide);
    };
    card->OnSideChanged = [this](TKarta& changed) {
        const auto handler = OnCardSideChanged;
        if (handler)
            handler(changed);
    };
    return card;
}

void TKarty::Delete(int index)
{
    CheckListIndex(index, Count());
    const CardSide side = cards_[index]->Side();
    cards_.erase(cards_.begin() + index);
    CountSide(side, -1);
}

void TKarty::Clear()
{
    while (Count() > 0)
        Delete(0);
}

TKarta* TKarty::Items(int index) const
{
    CheckListIndex(index, Count());
    return cards_[index].get();
}

int TKarty::IndexOf(const TKarta* card) const
{
    const auto found = std::find_if(cards_.begin(), cards_.end(),
                                    [card](const auto& held) { return held.get() == card; });
    return found == cards_.end() ? -1 : static_cast<int>(found - cards_.begin());
}

void TKarty::CardSideChanging(CardSide oldSide, CardSide newSide)
{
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
