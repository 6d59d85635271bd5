// SPDX-License-Identifier: MIT
#include "CardView.h"

#include <algorithm>
#include <memory>

// Shows one card through a CardImage and follows its turning. AttachTo hands the view to the card
// as its observer, so the returned reference lasts only while the card keeps it. Clicks on the
// image go to the card, and its flip calls change width_ while fullWidth_ keeps the resting width
// to return to.
CardView& CardView::AttachTo(TKarta& card)
{
    auto view = std::make_unique<CardView>(card);
    CardView& attached = *view;
    card.SetObserver(std::move(view));
    return attached;
}

CardView::CardView(TKarta& card) : image_(new CardImage)
{
    image_->OnClick = [&card] { card.Click(); };
    ApplyGeometry();
}

CardView::~CardView()
{
    delete image_.data();
}

void CardView::FlipStarted()
{
    SetFullWidth(width_);
}

void CardView::FlipStep(int step)
{
    // A full width of 71 changes by 11 a step. The lost remainder does not build up, since step 0
    // ends at width 0 and FlipEnded restores the full width.
    const int change = fullWidth_ / 6;
    SetWidth(step > 0 ? width_ - change : width_ + change);
    // Draws at once, where update would wait for the event loop.
    if (image_)
        image_->repaint();
    if (step == 0)
        SetWidth(0);
}

void CardView::SideChanged(CardSide side)
{
    if (!image_)
        return;
    switch (side) {
    case CardSide::FaceDown: image_->SetPicture(backPicture_); break;
    case CardSide::FaceUp: image_->SetPicture(facePicture_); break;
    case CardSide::NotShown: image_->SetPicture(CardPicture()); break;
    }
}

void CardView::FlipEnded()
{
    SetWidth(fullWidth_);
}

void CardView::SetWidth(int width)
{
    width_ = width;
    ApplyGeometry();
}

void CardView::SetHeight(int height)
{
    height_ = height;
    ApplyGeometry();
}

void CardView::SetLeft(int left)
{
    left_ = left;
    ApplyGeometry();
}

void CardView::SetTop(int top)
{
    top_ = top;
    ApplyGeometry();
}

void CardView::SetFullWidth(int width)
{
    fullWidth_ = width;
    ApplyGeometry();
}

void CardView::SetParent(QWidget* parent)
{
    if (!image_)
        return;
    image_->setParent(parent);
    // Qt hides a widget when its parent changes, so it must be shown again.
    image_->show();
}

void CardView::ApplyGeometry()
{
    if (!image_)
        return;
    // The rest size uses the full width, so it stays the same while a turn narrows the card.
    image_->SetRestSize(QSize(fullWidth_, height_));
    image_->setGeometry(left_, top_, std::max(width_, 0), std::max(height_, 0));
}
