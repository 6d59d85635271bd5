// SPDX-License-Identifier: MIT
#pragma once

#include "cards/CardImage.h"
#include "core/EventSlot.h"
#include "core/OwningList.h"
#include "sets/CardPicture.h"

#include <QPointer>
#include <QString>

#include <memory>

class QWidget;
class Timer;
class TimerService;

enum class CardSide : quint8 { FaceDown = 0, FaceUp = 1, NotShown = 2 };

// One playing card on the screen: its image control, the turn-over animation on a timer of
// its own, and a click event.
class TKarta {
public:
    static constexpr int AnimationInterval = 30;

    explicit TKarta(TimerService& timers);
    ~TKarta();
    TKarta(const TKarta&) = delete;
    TKarta& operator=(const TKarta&) = delete;

    // Starts the 13-tick turn-over; the side changes half-way.
    void Flip();
    // Changes the side at once, after OnSideChanging allowed it.
    void SetSide(CardSide side);

    void SetWidth(int width);
    void SetHeight(int height);
    void SetLeft(int left);
    void SetTop(int top);
    void SetParent(QWidget* parent);
    void SetFullWidth(int width);
    void SetPairId(int pairId) { pairId_ = pairId; }
    void SetBackPicture(const CardPicture& picture) { backPicture_ = picture; }
    void SetFacePicture(const CardPicture& picture) { facePicture_ = picture; }
    // What the face shows, in words, for screen readers.
    void SetFaceName(const QString& name) { faceName_ = name; }

    CardSide Side() const { return side_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int FullWidth() const { return fullWidth_; }
    int PairId() const { return pairId_; }
    int AnimationStep() const { return animationStep_; }
    const CardPicture& BackPicture() const { return backPicture_; }
    const CardPicture& FacePicture() const { return facePicture_; }
    const QString& FaceName() const { return faceName_; }
    // Whether a flip is running.
    bool IsFlipping() const;
    CardImage* Image() const { return image_; }

    EventSlot<TKarta&> OnFlipDone;
    EventSlot<TKarta&> OnClick;
    EventSlot<TKarta&, CardSide, bool&> OnSideChanging;
    // Fired after every side change, before the image shows the new side.
    EventSlot<TKarta&> OnSideChanged;

private:
    void AnimationTick();
    void ApplyGeometry();

    CardPicture backPicture_;
    CardPicture facePicture_;
    QString faceName_;
    QPointer<CardImage> image_;
    int width_ = 10;
    int height_ = 10;
    CardSide side_ = CardSide::NotShown;
    int top_ = 0;
    int left_ = 0;
    int pairId_ = 0;
    std::unique_ptr<Timer> animationTimer_;
    int animationStep_ = 0;
    int fullWidth_ = 0;
};

// The cards of a board in card-index order, with running counts of face-down and face-up
// cards kept from every side change.
class TKarty {
public:
    explicit TKarty(TimerService& timers) : timers_(timers) {}

    // A new card of side "not shown", 20 x 20, at the end.
    TKarta* Add();
    void Delete(int index);
    void Clear();
    int Count() const { return cards_.Count(); }
    TKarta* Items(int index) const { return cards_.Items(index); }
    int IndexOf(const TKarta* card) const { return cards_.IndexOf(card); }
    int FaceDownCount() const { return faceDownCount_; }
    int FaceUpCount() const { return faceUpCount_; }

    EventSlot<TKarta&> OnCardClick;
    // Fired after any card of the collection changed its side.
    EventSlot<TKarta&> OnCardSideChanged;

private:
    void CardSideChanging(CardSide oldSide, CardSide newSide);
    void CountSide(CardSide side, int delta);

    TimerService& timers_;
    OwningList<TKarta> cards_;
    int faceDownCount_ = 0;
    int faceUpCount_ = 0;
};
