// SPDX-License-Identifier: MIT
#pragma once

#include "records/PlayerRecord.h"
#include "records/RecordedGame.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

// The games of every run that the records keep, beyond the history's capacity, and what they
// add up to per player and per board size. A game is kept once, however often it is added.
class GameRecords {
public:
    // What a game just played bettered.
    struct NewRecord {
        int boardSize = 0;
        // Empty for the best time of the board itself.
        QString name;
        bool operator==(const NewRecord&) const = default;
    };

    // Whether the game was new: one kept already, one that ended before the records were last
    // cleared, and one of a board size that the game does not have are not added.
    bool Add(RecordedGame game);
    // Adds a game just played and tells which records it set: the best time of its board, and
    // the best time of its winner alone on it. A first time sets none, nor does a tie.
    QList<NewRecord> AddPlayed(RecordedGame game);
    // Forgets the games that ended by the time given, and any that are added later.
    void Clear(qint64 at);
    // The later of the two clearings holds.
    void MergeClearedAt(std::optional<qint64> at);
    std::optional<qint64> ClearedAt() const { return clearedAt_; }

    const std::vector<RecordedGame>& Games() const { return games_; }
    int Count() const { return static_cast<int>(games_.size()); }
    // A row per player and board size, then a row per computer level and board size; each
    // group by name (or level), then by board.
    QList<PlayerRecord> Players() const;
    // The records of the board as a whole; the name and level stay empty.
    QList<PlayerRecord> Boards() const;
    // The records set in this run, for the statistics to mark.
    const QList<NewRecord>& NewRecords() const { return newRecords_; }

private:
    std::optional<qint64> BestTime(int boardSize, const QString* winner) const;

    std::vector<RecordedGame> games_;
    QSet<QString> keys_;
    std::optional<qint64> clearedAt_;
    QList<NewRecord> newRecords_;
};
