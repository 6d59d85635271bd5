// SPDX-License-Identifier: MIT
#include "VysledkyHry.h"

#include <algorithm>

// Keeps finished games in order and within the capacity. A single added game goes in at one end
// and may push one out at the other, while merged games are appended, sorted by their end and
// trimmed from the back. Loading and saving go through the file object, which gets the formats
// here.
TVysledkyHry::TVysledkyHry(const RegionalFormats& formats) : file_(formats) {}

bool TVysledkyHry::OverCapacity() const
{
    return maxCount_ >= 0 && Count() > std::max(maxCount_, 1);
}

TVysledekHry* TVysledkyHry::AddFirst()
{
    TVysledekHry* record = records_.Insert(0, std::make_unique<TVysledekHry>());
    // At most one record goes per added game, so a list of 50 whose capacity is lowered to 10
    // stays at 50.
    if (OverCapacity())
        records_.Delete(Count() - 1);
    return record;
}

TVysledekHry* TVysledkyHry::AddLast(std::unique_ptr<TVysledekHry> record)
{
    TVysledekHry* added = records_.Append(std::move(record));
    if (OverCapacity())
        records_.Delete(0);
    return added;
}

TVysledekHry* TVysledkyHry::AddGame(int boardSize, const THraci& players, double gameStart,
                                    double gameEnd, const QString& pictureSetName)
{
    TVysledekHry* record = AddFirst();
    record->GameStart = gameStart;
    record->GameEnd = gameEnd;
    record->PictureSetName = pictureSetName;
    record->BoardSize = boardSize;
    for (int i = 0; i < players.Count(); ++i) {
        const THrac* player = players.Items(i);
        THrac* copy = record->Players.Add();
        copy->SetName(player->Name());
        copy->SetRole(player->Role());
        copy->SetLevel(player->Level());
        copy->SetScore(player->Score());
    }
    return record;
}

void TVysledkyHry::MergeGames(Records games)
{
    if (games.empty())
        return;
    for (auto& game : games)
        records_.Append(std::move(game));
    // A game whose end could not be read has 0 there, so it sorts behind dated games and is
    // trimmed before them.
    records_.Sort(
        [](const TVysledekHry& a, const TVysledekHry& b) { return a.GameEnd > b.GameEnd; });
    while (OverCapacity())
        records_.Delete(Count() - 1);
}
