// SPDX-License-Identifier: MIT
#pragma once

#include "core/OwningList.h"
#include "players/IntList.h"

#include <QString>
#include <QStringList>

enum class PlayerRole : quint8 { User = 0, Computer = 1 };

// One participant of a game.
class THrac {
public:
    THrac();

    int Index() const { return index_; }
    PlayerRole Role() const { return role_; }
    int Level() const { return level_; }
    const QString& Name() const { return name_; }
    int Score() const { return score_; }
    bool HintUsed() const { return hintUsed_; }
    // Card indices a computer player remembers, newest first; refuses duplicates.
    TIntList& Memory() { return memory_; }
    const TIntList& Memory() const { return memory_; }

    void SetRole(PlayerRole role) { role_ = role; }
    // Raises for a negative level and keeps the old one.
    void SetLevel(int level);
    void SetName(const QString& name) { name_ = name; }
    void SetScore(int score) { score_ = score; }
    void SetHintUsed(bool used) { hintUsed_ = used; }

private:
    friend class THraci;

    int index_ = 0;
    PlayerRole role_ = PlayerRole::User;
    int level_ = 0;
    QString name_;
    int score_ = 0;
    TIntList memory_;
    bool hintUsed_ = false;
};

// The players of a board or of a recorded game, in playing order. Players are added and
// removed only at the end, so each player's Index is its position.
class THraci {
public:
    THrac* Add();
    void Delete(int index) { players_.Delete(index); }
    void Clear() { players_.Clear(); }
    int Count() const { return players_.Count(); }
    THrac* Items(int index) const { return players_.Items(index); }

    // One ranking line per player, best first: rank with a full stop, name and score, each
    // followed by a NUL. The players are in Index order again afterwards.
    QStringList RankingLines();
    // Higher score first, equal scores by name in code page 1250 byte order.
    void SortByScore();
    void SortByIndex();

private:
    OwningList<THrac> players_;
};

struct RankLine {
    QString rank;
    QString name;
    QString score;
};

// Gives back the three fields of a ranking line.
RankLine SplitRankLine(const QString& line);
