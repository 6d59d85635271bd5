// SPDX-License-Identifier: MIT
#include "Hraci.h"

#include "core/Cp1250.h"
#include "core/KartixError.h"

#include <QCoreApplication>

// Holds the players of a game and turns them into ranking text. THraci::Add numbers each player by
// its position, and RankingLines sorts by score, then relies on those numbers to restore the
// order. SplitRankLine cuts its lines apart again at the NULs.
THrac::THrac()
{
    memory_.AllowDuplicates = false;
}

void THrac::SetLevel(int level)
{
    if (level < 0)
        throw KartixError(
            QCoreApplication::translate("THrac", "Obtížnost nesmí být záporné číslo!"));
    level_ = level;
}

THrac* THraci::Add()
{
    auto player = std::make_unique<THrac>();
    // Taken before the append, so the first player gets 0.
    player->index_ = Count();
    return players_.Append(std::move(player));
}

void THraci::SortByScore()
{
    players_.Sort([](const THrac& a, const THrac& b) {
        if (a.Score() != b.Score())
            return a.Score() > b.Score();
        return EncodeCp1250(a.Name()) < EncodeCp1250(b.Name());
    });
}

void THraci::SortByIndex()
{
    players_.Sort([](const THrac& a, const THrac& b) { return a.Index() < b.Index(); });
}

QStringList THraci::RankingLines()
{
    QStringList lines;
    SortByScore();
    int previousScore = -1;
    int rank = 1;
    for (int i = 0; i < Count(); ++i) {
        const THrac& player = *players_.Items(i);
        // Equal scores share a rank and the next lower score skips ahead: scores 5, 3, 3, 1 get
        // ranks 1, 2, 2, 4.
        if (player.Score() != previousScore) {
            rank = i + 1;
            previousScore = player.Score();
        }
        lines.append(QString::number(rank) + u'.' + QChar(0) + player.Name() + QChar(0) +
                     QString::number(player.Score()) + QChar(0));
    }
    SortByIndex();
    return lines;
}

RankLine SplitRankLine(const QString& line)
{
    const qsizetype p1 = line.indexOf(QChar(0));
    // With two NULs in a row the middle field comes out empty.
    const qsizetype p2 = line.indexOf(QChar(0), p1 + 1);
    const qsizetype p3 = line.indexOf(QChar(0), p2 + 1);
    return RankLine{line.left(p1), line.mid(p1 + 1, p2 - p1 - 1), line.mid(p2 + 1, p3 - p2 - 1)};
}
