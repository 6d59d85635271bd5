// SPDX-License-Identifier: MIT
#pragma once

#include "cards/Pairing.h"
#include "sets/PictureSet.h"

// What a game is dealt with, as the options dialog chose it. "Hrát znovu" deals the same again.
struct GameOptions {
    PictureSetEntry pictureSet;
    int playerCount = 1;
    int boardSize = 0;
    Pairing pairing = Pairing::SamePictures;
};
