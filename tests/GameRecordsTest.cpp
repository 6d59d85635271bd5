// SPDX-License-Identifier: MIT
#include "records/GameRecords.h"
#include "core/DateTime.h"
#include "core/RegionalFormats.h"
#include "history/VysledkyHry.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds games to GameRecords and compares the sums with expected rows of text, one for each player
// and board. Game turns a brief list of seats into a RecordedGame and Rows flattens the result, so
// a table case reads as games in, rows out. The tests after the table cover the conversion from
// the history, the news a just played game brings, and clearing. Equal games with the same end
// count once, so separate games get ends a second or more apart.
constexpr qint64 Day = 86400;
// 1 January 2027, 12:00 UTC.
constexpr qint64 Noon = 1798804800;

struct Seat {
    const char* name;
    int score;
    PlayerRole role = PlayerRole::User;
    int level = 0;
};

RecordedGame Game(int boardSize, std::optional<qint64> seconds, std::vector<Seat> seats,
                  qint64 end = Noon)
{
    RecordedGame game;
    game.end = end;
    game.seconds = seconds;
    game.boardSize = boardSize;
    for (const Seat& seat : seats)
        game.players.append({QString::fromUtf8(seat.name), seat.score, seat.role, seat.level});
    return game;
}

// A row as "name|board|played|won|alone|pairs|bestAlone|medianAlone|best|median".
std::string Row(const PlayerRecord& r)
{
    const auto time = [](const std::optional<qint64>& t) {
        return t ? std::to_string(*t) : std::string("-");
    };
    const std::string name =
        r.computerLevel ? "level " + std::to_string(*r.computerLevel) : r.name.toStdString();
    return name + '|' + std::to_string(r.boardSize) + '|' + std::to_string(r.played) + '|' +
           std::to_string(r.won) + '|' + std::to_string(r.wonAlone) + '|' +
           std::to_string(r.pairs) + '|' + time(r.bestAlone) + '|' + time(r.medianAlone) + '|' +
           time(r.best) + '|' + time(r.median);
}

std::vector<std::string> Rows(const GameRecords& records)
{
    std::vector<std::string> rows;
    // Keeps the order of Players(), so the expected rows also fix the sorting: names first, boards
    // in turn within a name, computer levels last.
    for (const PlayerRecord& record : records.Players())
        rows.push_back(Row(record));
    return rows;
}

struct History {
    const char* what;
    std::vector<RecordedGame> games;
    std::vector<std::string> rows;
};

// Found by googletest through the argument's namespace; a failure then shows the case's
// description instead of the raw bytes of the struct.
void PrintTo(const History& history, std::ostream* out)
{
    *out << history.what;
}

class GameRecordsTable : public ::testing::TestWithParam<History> {};

TEST_P(GameRecordsTable, AddUpPerPlayerAndBoard)
{
    GameRecords records;
    for (const RecordedGame& game : GetParam().games)
        records.Add(game);
    EXPECT_EQ(Rows(records), GetParam().rows);
}

const PlayerRole Computer = PlayerRole::Computer;

// Worked through for the medians case: Ema's times of 90, 60, 300 and 120 sort to 60, 90, 120,
// 300, and the lower middle is 90. Playing by herself counts as winning alone, so both pairs of
// time columns read 60 and 90. With computers, level 2 adds Robot's 5 pairs and Stroj's 3 to 8 in
// two games, while each name keeps a row of its own. An unknown time still adds to games and pairs
// but stays out of best and median.
INSTANTIATE_TEST_SUITE_P(
    GameRecords, GameRecordsTable,
    ::testing::Values(
        History{"ties share the win but nobody wins alone",
                {Game(1, 300, {{"Ema", 8}, {"Petr", 8}, {"Jan", 2}})},
                {"Ema|1|1|1|0|8|-|-|300|300", "Jan|1|1|0|0|2|-|-|300|300",
                 "Petr|1|1|1|0|8|-|-|300|300"}},
        History{"medians are times played, the lower middle of an even count",
                {Game(0, 90, {{"Ema", 8}}, Noon), Game(0, 60, {{"Ema", 8}}, Noon + 1),
                 Game(0, 300, {{"Ema", 8}}, Noon + 2), Game(0, 120, {{"Ema", 8}}, Noon + 3),
                 Game(2, 600, {{"Ema", 20}, {"Petr", 12}}, Noon + 4)},
                {"Ema|0|4|4|4|32|60|90|60|90", "Ema|2|1|1|1|20|600|600|600|600",
                 "Petr|2|1|0|0|12|-|-|600|600"}},
        History{"a renamed player and a name in other letters are other players",
                {Game(0, 100, {{"Ema", 8}}, Noon), Game(0, 80, {{"Emička", 8}}, Noon + 1),
                 Game(0, 70, {{"ema", 8}}, Noon + 2)},
                {"Ema|0|1|1|1|8|100|100|100|100", "Emička|0|1|1|1|8|80|80|80|80",
                 "ema|0|1|1|1|8|70|70|70|70"}},
        History{"computers count under their names and their levels",
                {Game(0, 100, {{"Ema", 3}, {"Robot", 5, Computer, 2}}, Noon),
                 Game(0, 50, {{"Ema", 5}, {"Stroj", 3, Computer, 2}}, Noon + 1),
                 Game(0, 40, {{"Ema", 4}, {"Robot", 4, Computer, 4}}, Noon + 2)},
                {"Ema|0|3|2|1|12|50|50|40|50", "Robot|0|2|2|1|9|100|100|40|40",
                 "Stroj|0|1|0|0|3|-|-|50|50", "level 2|0|2|1|1|8|100|100|50|50",
                 "level 4|0|1|1|0|4|-|-|40|40"}},
        History{"games of other versions: unknown times count, unknown boards do not",
                {Game(0, std::nullopt, {{"Ema", 8}}, Noon), Game(7, 10, {{"Ema", 8}}, Noon + 1),
                 Game(0, 200, {{"Ema", 8}}, Noon + 2)},
                {"Ema|0|2|2|2|16|200|200|200|200"}},
        History{"the same game twice counts once",
                {Game(0, 100, {{"Ema", 8}}), Game(0, 100, {{"Ema", 8}})},
                {"Ema|0|1|1|1|8|100|100|100|100"}}));

TEST(GameRecords, GameOfTheHistoryKeepsItsTimesAndPlayedRolesAndMatchesItsReadBackCopy)
{
    const RegionalFormats formats(QStringLiteral("%d.%m.%Y"), QStringLiteral("%H:%M:%S"));
    TVysledkyHry history(formats);
    THraci players;
    THrac* ema = players.Add();
    ema->SetName(QStringLiteral("Ema"));
    ema->SetScore(5);
    THrac* robot = players.Add();
    robot->SetName(QStringLiteral("Robot"));
    robot->SetRole(PlayerRole::Computer);
    robot->SetLevel(3);
    robot->SetScore(3);
    // The game lasts 124.4 seconds, yet 125 is expected below: that is the distance between
    // 10:00:00 and 10:02:05, the two times with their fractions cut off.
    const double start = EncodeDateTime(QDate(2027, 1, 1), QTime(10, 0, 0, 700));
    const double end = EncodeDateTime(QDate(2027, 1, 1), QTime(10, 2, 5, 100));
    history.AddGame(0, players, start, end, QStringLiteral("Zvířátka"));

    const RecordedGame played = RecordedGame::FromHistory(*history.Items(0), &players);
    EXPECT_EQ(played.seconds, 125);
    EXPECT_EQ(played.players[1].role, PlayerRole::Computer);
    EXPECT_EQ(played.players[1].level, 3);
    // As the file gives it back: whole seconds, every player a user.
    TVysledekHry& record = *history.Items(0);
    record.GameStart = EncodeDateTime(QDate(2027, 1, 1), QTime(10, 0));
    record.GameEnd = EncodeDateTime(QDate(2027, 1, 1), QTime(10, 2, 5));
    record.Players.Items(1)->SetRole(PlayerRole::User);
    const RecordedGame read = RecordedGame::FromHistory(record);
    // The key leaves the role out, so a game just played and its copy read from the file are
    // recognised as one although Robot's role differs.
    EXPECT_EQ(read.Key(), played.Key());
    EXPECT_EQ(read.players[1].role, PlayerRole::User);

    record.GameStartText = QStringLiteral("neděle");
    EXPECT_EQ(RecordedGame::FromHistory(record).seconds, std::nullopt);
    record.GameStartText.reset();
    // A step of 1 is a whole day in these date values. The text was reset first because it makes
    // the length unknown by itself.
    record.GameEnd = start - 1;
    EXPECT_EQ(RecordedGame::FromHistory(record).seconds, std::nullopt) << "an end before the start";
}

TEST(GameRecords, GamePlayedTellsTheBoardsAndTheWinnersBestTimeButNotAFirstTimeOrATie)
{
    GameRecords records;
    EXPECT_TRUE(records.AddPlayed(Game(1, 300, {{"Ema", 10}, {"Petr", 8}}, Noon)).isEmpty());
    using New = GameRecords::NewRecord;
    // An empty name stands for the board's own best. 250 beats the earlier 300 for the board and
    // for Ema, who won both games alone.
    EXPECT_EQ(records.AddPlayed(Game(1, 250, {{"Ema", 10}, {"Petr", 8}}, Noon + 1)),
              (QList<New>{{1, QString()}, {1, QStringLiteral("Ema")}}));
    EXPECT_TRUE(records.AddPlayed(Game(1, 200, {{"Ema", 9}, {"Petr", 9}}, Noon + 2)).size() == 1)
        << "the board's best, but a tie is no winner's";
    EXPECT_EQ(records.AddPlayed(Game(1, 260, {{"Petr", 10}, {"Ema", 8}}, Noon + 3)), QList<New>{})
        << "Petr's first win alone";
    // 240 beats Ema's 250 but not the 200 of the tied game, so the board itself has no news.
    EXPECT_EQ(records.AddPlayed(Game(1, 240, {{"Ema", 10}}, Noon + 4)),
              (QList<New>{{1, QStringLiteral("Ema")}}));
    EXPECT_TRUE(records.AddPlayed(Game(1, 240, {{"Ema", 10}}, Noon + 4)).isEmpty())
        << "a game kept already";
    // Gathers the news of the games above with each entry once, though board and Ema both improved
    // twice: 250 then 200, and 250 then 240.
    EXPECT_EQ(records.NewRecords(), (QList<New>{{1, QString()}, {1, QStringLiteral("Ema")}}));
}

TEST(GameRecords, ClearingForgetsTheGamesEndedByThenAlsoWhenTheyComeAgain)
{
    GameRecords records;
    records.Add(Game(0, 60, {{"Ema", 8}}, Noon));
    records.AddPlayed(Game(0, 50, {{"Ema", 8}}, Noon + Day));
    // The limit is inclusive: the game ended exactly at Noon + Day goes as well, while one ended a
    // second later is accepted below.
    records.Clear(Noon + Day);
    EXPECT_EQ(records.Count(), 0);
    EXPECT_TRUE(records.NewRecords().isEmpty());
    EXPECT_FALSE(records.Add(Game(0, 60, {{"Ema", 8}}, Noon)));
    EXPECT_TRUE(records.Add(Game(0, 70, {{"Ema", 8}}, Noon + Day + 1)));

    records.MergeClearedAt(Noon);
    EXPECT_EQ(records.ClearedAt(), Noon + Day) << "an earlier clearing changes nothing";
    // Reaches past the game ended at Noon + Day + 1, the one still counted, so the count falls to
    // zero.
    records.MergeClearedAt(Noon + 2 * Day);
    EXPECT_EQ(records.Count(), 0) << "a later one forgets what ended by then";
}

} // namespace
