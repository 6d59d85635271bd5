// SPDX-License-Identifier: MIT
#pragma once

#include "players/Hraci.h"

#include <QList>
#include <QString>

#include <optional>

class RegionalFormats;
struct TVysledekHry;

// What the records keep of one finished game: when it ended, how long it took, the board and
// the players with their scores. Times are whole seconds, in UTC, so that the file means the
// same in every locale and time zone.
struct RecordedGame {
    struct Player {
        QString name;
        int score = 0;
        PlayerRole role = PlayerRole::User;
        int level = 0;
        bool operator==(const Player&) const = default;
    };

    // Seconds since 1970 in UTC; none when the history could not read the date.
    std::optional<qint64> end;
    // None when the start or the end is unknown, or the end lies before the start.
    std::optional<qint64> seconds;
    int boardSize = 0;
    QList<Player> players;

    // A game of the history. Its roles and levels are those of the given players where they
    // were played, else those that the record holds.
    // A local date-time as seconds since 1970 in UTC, whole seconds as the history keeps them;
    // none for the 0 that the history gives for a date it could not read.
    static std::optional<qint64> UtcSeconds(double dateTime);
    static RecordedGame FromHistory(const TVysledekHry& record, const THraci* played = nullptr);
    // The same game gives the same key however it reached the records: its end, its length,
    // its board and its players' names and scores. Roles and levels are left out, as the
    // history does not keep them.
    QString Key() const;
    // Rank 1 as the ranking gives it, shared by equal scores; whether that rank is had alone.
    bool Won(int player) const;
    bool WonAlone(int player) const;
};
