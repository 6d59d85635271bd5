// SPDX-License-Identifier: MIT
#pragma once

#include "cards/CardObserver.h"
#include "cards/Pairing.h"

#include <QString>

// A card as a guest knows it: its side, and its face only while it is face up.
struct PublicCard {
    CardSide side = CardSide::NotShown;
    // Its flip has started at the host and its face is not yet shown.
    bool turning = false;
    int pairId = 0;
    CardFace face = CardFace::Picture;
    QString faceName;
};
