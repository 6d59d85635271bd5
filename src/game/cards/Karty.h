// SPDX-License-Identifier: MIT
#pragma once

#include "cards/CardObserver.h"
#include "cards/Pairing.h"
#include "core/EventSlot.h"
#include "core/OwningList.h"

#include <QString>

#include <memory>

class Timer;
class TimerService;

// One playing card: its side, its pair id, the turn-over on a timer of its own, and a click
// event. Whatever shows it observes it.
class TKarta {
public:
    static constexpr int AnimationInterval = 30;
    // The flip narrows the card for six ticks, turns it at step 0 and widens it until step -7.
    static constexpr int FirstStep = 6;
    static constexpr int LastStep = -7;

    explicit TKarta(TimerService& timers);
    ~TKarta();
    TKarta(const TKarta&) = delete;
    TKarta& operator=(const TKarta&) = delete;

    // Starts the 13-tick turn-over; the side changes half-way.
    void Flip();
    // Holds a running flip where it is, or lets it go on.
    void SetPaused(bool paused);
    // While held, a flip stops at its narrowest step before the card turns, until it is let
    // go: a card whose face is still on its way waits for it there.
    void SetTurnHeld(bool held);
    // Changes the side at once, after OnSideChanging allowed it.
    void SetSide(CardSide side);
    // A click on the card, from whatever shows it.
    void Click() { OnClick(*this); }

    void SetPairId(int pairId) { pairId_ = pairId; }
    // Which face of its pair the card shows; both cards of a pair show the picture by default.
    void SetFace(CardFace face) { face_ = face; }
    // What the face shows, in words, for screen readers.
    void SetFaceName(const QString& name) { faceName_ = name; }
    // Hands the card what shows it; the card frees it with itself.
    void SetObserver(std::unique_ptr<CardObserver> observer) { observer_ = std::move(observer); }

    CardSide Side() const { return side_; }
    int PairId() const { return pairId_; }
    CardFace Face() const { return face_; }
    int AnimationStep() const { return animationStep_; }
    const QString& FaceName() const { return faceName_; }
    // Whether a flip is running.
    bool IsFlipping() const;
    CardObserver* Observer() const { return observer_.get(); }

    EventSlot<TKarta&> OnFlipDone;
    EventSlot<TKarta&> OnClick;
    EventSlot<TKarta&, CardSide, bool&> OnSideChanging;
    // After the side changed, whatever changed it.
    EventSlot<TKarta&> OnSideChanged;

private:
    void AnimationTick();

    QString faceName_;
    CardSide side_ = CardSide::NotShown;
    int pairId_ = 0;
    CardFace face_ = CardFace::Picture;
    std::unique_ptr<Timer> animationTimer_;
    int animationStep_ = 0;
    bool turnHeld_ = false;
    bool waitingToTurn_ = false;
    // Last, so that what shows the card goes before its timer, as the image did.
    std::unique_ptr<CardObserver> observer_;
};

// The cards of a board in card-index order, with running counts of face-down and face-up
// cards kept from every side change.
class TKarty {
public:
    explicit TKarty(TimerService& timers) : timers_(timers) {}

    // A new card of side "not shown", at the end.
    TKarta* Add();
    void Delete(int index);
    void Clear();
    int Count() const { return cards_.Count(); }
    TKarta* Items(int index) const { return cards_.Items(index); }
    int IndexOf(const TKarta* card) const { return cards_.IndexOf(card); }
    int FaceDownCount() const { return faceDownCount_; }
    int FaceUpCount() const { return faceUpCount_; }

    EventSlot<TKarta&> OnCardClick;
    // Any card's OnSideChanged.
    EventSlot<TKarta&> OnCardSideChanged;

private:
    void CardSideChanging(CardSide oldSide, CardSide newSide);
    void CountSide(CardSide side, int delta);

    TimerService& timers_;
    OwningList<TKarta> cards_;
    int faceDownCount_ = 0;
    int faceUpCount_ = 0;
};
