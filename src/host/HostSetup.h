// SPDX-License-Identifier: MIT
#pragma once

#include "cards/Pairing.h"

#include <QString>

// What a table without a window plays, as its command line chose it. The first seats wait for
// guests, the last ones are the computer's.
struct HostSetup {
    static constexpr quint16 DefaultPort = 47474;
    static constexpr int DefaultLevel = 2;
    // A player away for longer is played by the computer until back: nobody sits at the host
    // to choose, and the others go on playing.
    static constexpr int DefaultHandoverSeconds = 60;

    quint16 port = DefaultPort;
    int playerCount = 2;
    int computerCount = 0;
    int level = DefaultLevel;
    // The board size's code (0 .. 2), as the options dialog stores it.
    int boardSize = 0;
    // The set's folder name; empty for the game's default set.
    QString pictureSet;
    Pairing pairing = Pairing::SamePictures;
    bool facesFromWholeSet = false;
    // Normalised; empty for a new one.
    QString code;
    // The table's name on the local network; empty for the machine's.
    QString name;
    int handoverSeconds = DefaultHandoverSeconds;

    int RemoteCount() const { return playerCount - computerCount; }
};
