// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// The records of one player on one board size. A computer's games count under its name and
// once more under its level alone, whatever it was called.
struct PlayerRecord {
    // Empty for the row of a computer level.
    QString name;
    // The level of the row of a computer level; none for a named player.
    std::optional<int> computerLevel;
    int boardSize = 0;
    int played = 0;
    // With rank 1, shared or not.
    int won = 0;
    int wonAlone = 0;
    int pairs = 0;
    // Seconds, over the games whose length is known.
    std::optional<qint64> bestAlone;
    std::optional<qint64> medianAlone;
    std::optional<qint64> best;
    std::optional<qint64> median;
    // Seconds since 1970 in UTC.
    std::optional<qint64> lastPlayed;
};
