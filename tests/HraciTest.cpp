// SPDX-License-Identifier: MIT
#include "players/Hraci.h"
#include "core/KartixError.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Checks the player list and its ranking: what a new player holds, how indexes are given, which
// levels are refused, and how RankingLines and SplitRankLine write and read a line of
// NUL-separated fields. AddPlayers fills a list from name and score pairs, and Readable turns
// ranking lines into plain strings that can be compared with literals.
void AddPlayers(THraci& players, std::initializer_list<std::pair<const char*, int>> data)
{
    for (const auto& [name, score] : data) {
        THrac* player = players.Add();
        player->SetName(QString::fromUtf8(name));
        player->SetScore(score);
    }
}

// Each line as "rank|name|score", NULs shown as bars.
std::vector<std::string> Readable(const QStringList& lines)
{
    std::vector<std::string> result;
    for (const QString& line : lines) {
        const RankLine f = SplitRankLine(line);
        result.push_back((f.rank + u'|' + f.name + u'|' + f.score).toStdString());
    }
    return result;
}

} // namespace

TEST(Hraci, NewPlayerIsAUserWithNothingSet)
{
    THraci players;
    THrac* player = players.Add();
    EXPECT_EQ(player->Index(), 0);
    EXPECT_EQ(player->Role(), PlayerRole::User);
    EXPECT_EQ(player->Level(), 0);
    EXPECT_TRUE(player->Name().isEmpty());
    EXPECT_EQ(player->Score(), 0);
    EXPECT_FALSE(player->HintUsed());
    EXPECT_EQ(player->Memory().Count(), 0);
    EXPECT_FALSE(player->Memory().AllowDuplicates);
}

TEST(Hraci, IndexIsThePositionWhenAdded)
{
    THraci players;
    for (int i = 0; i < 4; ++i)
        players.Add();
    // Deleting from the end leaves positions 0 and 1 taken, so the next player gets 2, the count
    // at that moment. A counter that only grew would give 4.
    players.Delete(3);
    players.Delete(2);
    EXPECT_EQ(players.Add()->Index(), 2);
    EXPECT_EQ(players.Count(), 3);
    EXPECT_THROW(players.Items(3), ListIndexError);
}

TEST(Hraci, NegativeLevelIsRefusedAndKeepsTheOldOne)
{
    THrac player;
    player.SetLevel(3);
    player.SetLevel(0);
    EXPECT_EQ(player.Level(), 0);
    // The level is 2 before the refused call, so a result of 2 shows that the old value was kept
    // and not reset to 0.
    player.SetLevel(2);
    try {
        player.SetLevel(-1);
        // FAIL returns from the test and throws nothing, so the catch below cannot swallow it.
        FAIL() << "no error";
    } catch (const KartixError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Obtížnost nesmí být záporné číslo!"));
    }
    EXPECT_EQ(player.Level(), 2);
}

struct RankingCase {
    std::vector<std::pair<const char*, int>> players;
    std::vector<std::string> lines;
};

class Hraci : public ::testing::TestWithParam<RankingCase> {};

TEST_P(Hraci, RanksByScoreThenNameWithSharedRanks)
{
    THraci players;
    for (const auto& [name, score] : GetParam().players) {
        THrac* player = players.Add();
        player->SetName(QString::fromUtf8(name));
        player->SetScore(score);
    }
    EXPECT_EQ(Readable(players.RankingLines()), GetParam().lines);
}

// A rank is one more than the number of players with a higher score: scores 4, 2, 2, 0 give 1, 2,
// 2, 4, so the rank after a tie skips. Equal scores are ordered by name, an empty list gives no
// lines, and an empty name still takes its place.
INSTANTIATE_TEST_SUITE_P(
    Hraci, Hraci,
    ::testing::Values(RankingCase{{}, {}}, RankingCase{{{"Eva", 0}}, {"1.|Eva|0"}},
                      RankingCase{{{"C", 3}, {"B", 5}, {"A", 5}}, {"1.|A|5", "1.|B|5", "3.|C|3"}},
                      RankingCase{{{"a", 0}, {"b", 2}, {"c", 4}, {"d", 2}},
                                  {"1.|c|4", "2.|b|2", "2.|d|2", "4.|a|0"}},
                      // Code page 1250 byte order: upper case first, accented letters after all
                      // others, a prefix before the longer name.
                      RankingCase{{{"eva", 1}, {"Ema", 1}, {"Čeněk", 1}, {"Zoe", 1}, {"Em", 1}},
                                  {"1.|Em|1", "1.|Ema|1", "1.|Zoe|1", "1.|eva|1", "1.|Čeněk|1"}},
                      RankingCase{{{"", 2}, {"X", 1}}, {"1.||2", "2.|X|1"}}));

TEST(Hraci, RankingLinesLeavePlayersInIndexOrderUnchanged)
{
    THraci players;
    AddPlayers(players, {{"Petr", 1}, {"Jana", 7}, {"Olga", 4}});
    const QStringList lines = players.RankingLines();
    ASSERT_EQ(lines.size(), 3);
    // A NUL follows each of the three fields, the score included, so the line ends with one.
    EXPECT_EQ(lines[0], QStringLiteral("1.") + QChar(0) + QStringLiteral("Jana") + QChar(0) +
                            QStringLiteral("7") + QChar(0));
    ASSERT_EQ(players.Count(), 3);
    // The ranking puts Jana first, yet the list itself must keep Petr at 0, because callers
    // address players by index.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(players.Items(i)->Index(), i);
    EXPECT_EQ(players.Items(0)->Name(), QStringLiteral("Petr"));
    EXPECT_EQ(players.Items(2)->Score(), 4);
}

TEST(Hraci, SplitRankLineKeepsTheFullStopAndAnyOtherCharacters)
{
    // Only NULs part the fields here, so the full stop of the rank, the blanks around the name and
    // the minus sign all come back.
    const QString line = QStringLiteral("12.") + QChar(0) + QStringLiteral(" a.b ") + QChar(0) +
                         QStringLiteral("-3") + QChar(0);
    const RankLine fields = SplitRankLine(line);
    EXPECT_EQ(fields.rank, QStringLiteral("12."));
    EXPECT_EQ(fields.name, QStringLiteral(" a.b "));
    EXPECT_EQ(fields.score, QStringLiteral("-3"));
}
