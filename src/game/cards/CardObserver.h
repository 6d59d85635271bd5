// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

enum class CardSide : quint8 { FaceDown = 0, FaceUp = 1, NotShown = 2 };

// What shows a card: the card tells it of every step of a flip and of every side change, so
// that the rules never know how a card is drawn. The card owns it.
class CardObserver {
public:
    virtual ~CardObserver() = default;
    // A flip has started; its first tick comes one animation interval later.
    virtual void FlipStarted() = 0;
    // One tick of a flip, with the step it runs at (6 down to -6): before the card turns at
    // step 0 and before the flip ends after step -6.
    virtual void FlipStep(int step) = 0;
    virtual void SideChanged(CardSide side) = 0;
    // The last tick of a flip, before the card reports it.
    virtual void FlipEnded() = 0;
};
