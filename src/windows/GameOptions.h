// SPDX-License-Identifier: MIT
#pragma once

#include "board/HraciPlocha.h"
#include "cards/Pairing.h"
#include "sets/PictureSet.h"

#include <QList>

// What a game is dealt with, as the options dialog chose it. "Hrát znovu" deals the same again.
struct GameOptions {
    PictureSetEntry pictureSet;
    int playerCount = 1;
    int boardSize = 0;
    Pairing pairing = Pairing::SamePictures;
    // The pairs' faces drawn anew for every game from all of the set's faces; else 1 .. P.
    bool facesFromWholeSet = false;
    THraciPlocha::MissLook missLook = THraciPlocha::MissLook::Standard;
    // The players who sit at other machines, at a table hosted here.
    QList<int> remoteSeats{};
};
