// SPDX-License-Identifier: MIT
#include "GameRecords.h"

#include "core/BoardSize.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <tuple>

namespace {

// Collects recorded games without duplicates and works out best times, new records and statistics
// by player and by board. A game enters through Add, which checks it against the board sizes, the
// time of the last clearing and the keys held; AddPlayed first compares its time with the games
// already there. Statistics are computed afresh on each call: Players and Boards sort the games
// into tallies, which Finish turns into records. The games and their keys must change together, as
// Add finds duplicates by key alone.
struct Tally {
    PlayerRecord record;
    std::vector<qint64> times;
    std::vector<qint64> timesAlone;
};

// The lower middle of an even count, so that the median is a time that was played.
std::optional<qint64> Median(std::vector<qint64>& times)
{
    if (times.empty())
        return std::nullopt;
    // Index (size - 1) / 2 rounds down: 1 for four times, 2 for five. The check for an empty list
    // must come first, since the unsigned size less 1 would wrap round.
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>((times.size() - 1) / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

std::optional<qint64> Least(const std::vector<qint64>& times)
{
    if (times.empty())
        return std::nullopt;
    return *std::min_element(times.cbegin(), times.cend());
}

void CountGame(Tally& tally, const RecordedGame& game, int player)
{
    PlayerRecord& record = tally.record;
    ++record.played;
    record.pairs += game.players[player].score;
    const bool won = game.Won(player);
    const bool alone = game.WonAlone(player);
    record.won += won ? 1 : 0;
    record.wonAlone += alone ? 1 : 0;
    // A game without a known time still counts as played and won but takes no part in best or
    // median.
    if (game.seconds) {
        tally.times.push_back(*game.seconds);
        if (alone)
            tally.timesAlone.push_back(*game.seconds);
    }
    if (game.end && (!record.lastPlayed || *game.end > *record.lastPlayed))
        record.lastPlayed = game.end;
}

// The records come out in the order of the map's keys.
QList<PlayerRecord> Finish(QMap<std::tuple<int, QString, int>, Tally>& tallies)
{
    QList<PlayerRecord> records;
    for (Tally& tally : tallies) {
        tally.record.best = Least(tally.times);
        tally.record.median = Median(tally.times);
        tally.record.bestAlone = Least(tally.timesAlone);
        tally.record.medianAlone = Median(tally.timesAlone);
        records.append(tally.record);
    }
    return records;
}

} // namespace

bool GameRecords::Add(RecordedGame game)
{
    if (!BoardSizeFromCode(game.boardSize))
        return false;
    // After a clearing, a game must have ended later to get in: cleared at 1000, an end of 1000 is
    // refused and 1001 taken. A game without an end cannot show that it is later.
    if (clearedAt_ && (!game.end || *game.end <= *clearedAt_))
        return false;
    const QString key = game.Key();
    if (keys_.contains(key))
        return false;
    keys_.insert(key);
    games_.push_back(std::move(game));
    return true;
}

std::optional<qint64> GameRecords::BestTime(int boardSize, const QString* winner) const
{
    std::optional<qint64> best;
    for (const RecordedGame& game : games_) {
        // A game that is no faster than the best so far is passed over before its players are
        // searched.
        if (game.boardSize != boardSize || !game.seconds || (best && *game.seconds >= *best))
            continue;
        if (winner) {
            bool alone = false;
            for (int j = 0; j < game.players.size(); ++j)
                alone = alone || (game.players[j].name == *winner && game.WonAlone(j));
            if (!alone)
                continue;
        }
        best = game.seconds;
    }
    return best;
}

QList<GameRecords::NewRecord> GameRecords::AddPlayed(RecordedGame game)
{
    QList<NewRecord> set;
    if (game.seconds) {
        // The comparison comes before Add; otherwise the game would be measured against its own
        // time and could never beat it.
        const std::optional<qint64> board = BestTime(game.boardSize, nullptr);
        // The first timed game on a board sets no record, nor does an equal time. The empty name
        // marks a record of the board.
        if (board && *game.seconds < *board)
            set.append({game.boardSize, QString()});
        for (int j = 0; j < game.players.size(); ++j) {
            if (!game.WonAlone(j))
                continue;
            const std::optional<qint64> own = BestTime(game.boardSize, &game.players[j].name);
            if (own && *game.seconds < *own)
                set.append({game.boardSize, game.players[j].name});
        }
    }
    // A refused game, such as a duplicate, leaves the list of new records untouched.
    if (!Add(std::move(game)))
        return {};
    for (const NewRecord& record : set) {
        // A record set again moves to the end instead of standing twice.
        newRecords_.removeAll(record);
        newRecords_.append(record);
    }
    return set;
}

void GameRecords::Clear(qint64 at)
{
    games_.clear();
    keys_.clear();
    newRecords_.clear();
    MergeClearedAt(at);
}

void GameRecords::MergeClearedAt(std::optional<qint64> at)
{
    // The latest clearing wins, so merging an older time or none changes nothing.
    if (!at || (clearedAt_ && *clearedAt_ >= *at))
        return;
    clearedAt_ = at;
    std::erase_if(games_, [this](const RecordedGame& game) {
        if (game.end && *game.end > *clearedAt_)
            return false;
        // The key must go with its game, or Add would take the same game for a duplicate later.
        keys_.remove(game.Key());
        return true;
    });
}

QList<PlayerRecord> GameRecords::Players() const
{
    // Names first, by their text; the computer levels after them, as level 0 sorts below any
    // level a computer plays with.
    QMap<std::tuple<int, QString, int>, Tally> tallies;
    for (const RecordedGame& game : games_) {
        for (int j = 0; j < game.players.size(); ++j) {
            const RecordedGame::Player& player = game.players[j];
            Tally& named = tallies[{0, player.name, game.boardSize}];
            named.record.name = player.name;
            named.record.boardSize = game.boardSize;
            CountGame(named, game, j);
            // A computer player counts twice, under its name and under its level.
            if (player.role != PlayerRole::Computer)
                continue;
            // Level 0 gets 1 and level 2 gets 3, which keeps them apart from the names at 0. Two
            // computer players of one level in a game count as two games played there.
            Tally& level = tallies[{1 + player.level, QString(), game.boardSize}];
            level.record.computerLevel = player.level;
            level.record.boardSize = game.boardSize;
            CountGame(level, game, j);
        }
    }
    return Finish(tallies);
}

// Each game counts once per board with the pairs of all its players; wins are not tallied, so the
// times for winning alone stay empty.
QList<PlayerRecord> GameRecords::Boards() const
{
    QMap<std::tuple<int, QString, int>, Tally> tallies;
    for (const RecordedGame& game : games_) {
        Tally& tally = tallies[{game.boardSize, QString(), 0}];
        PlayerRecord& record = tally.record;
        record.boardSize = game.boardSize;
        ++record.played;
        for (const RecordedGame::Player& player : game.players)
            record.pairs += player.score;
        if (game.seconds)
            tally.times.push_back(*game.seconds);
        if (game.end && (!record.lastPlayed || *game.end > *record.lastPlayed))
            record.lastPlayed = game.end;
    }
    return Finish(tallies);
}
