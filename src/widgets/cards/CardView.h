// SPDX-License-Identifier: MIT
#pragma once

#include "cards/CardImage.h"
#include "cards/Karty.h"
#include "sets/CardPicture.h"

#include <QPointer>

#include <typeinfo>

class QWidget;

// A card on the screen: its image control, its pictures and its geometry, which narrows and
// widens as the card's flip steps. A click on the image is a click on the card.
class CardView final : public CardObserver {
public:
    // The view of the card, made and handed to the card, which frees it.
    static CardView& AttachTo(TKarta& card);
    // The view the card has, if it is shown by one. The layout asks this of every card on every
    // resize: comparing the type is cheaper than a dynamic_cast, and exact, as nothing derives
    // from CardView.
    static CardView* Of(const TKarta& card)
    {
        CardObserver* observer = card.Observer();
        if (observer == nullptr || typeid(*observer) != typeid(CardView))
            return nullptr;
        return static_cast<CardView*>(observer);
    }

    explicit CardView(TKarta& card);
    ~CardView() override;
    CardView(const CardView&) = delete;
    CardView& operator=(const CardView&) = delete;

    void SetWidth(int width);
    void SetHeight(int height);
    void SetLeft(int left);
    void SetTop(int top);
    void SetParent(QWidget* parent);
    void SetFullWidth(int width);
    void SetBackPicture(const CardPicture& picture) { backPicture_ = picture; }
    void SetFacePicture(const CardPicture& picture) { facePicture_ = picture; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int FullWidth() const { return fullWidth_; }
    const CardPicture& BackPicture() const { return backPicture_; }
    const CardPicture& FacePicture() const { return facePicture_; }
    CardImage* Image() const { return image_; }

    void FlipStarted() override;
    void FlipStep(int step) override;
    void SideChanged(CardSide side) override;
    void FlipEnded() override;

private:
    void ApplyGeometry();

    CardPicture backPicture_;
    CardPicture facePicture_;
    QPointer<CardImage> image_;
    // A card of the board starts 20 x 20 until the layout sizes it.
    int width_ = 20;
    int height_ = 20;
    int top_ = 0;
    int left_ = 0;
    int fullWidth_ = 0;
};
