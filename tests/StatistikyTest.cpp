// SPDX-License-Identifier: MIT
#include "StatistikyU.h"
#include "TimesChart.h"
#include "WinsChart.h"
#include "core/DateTime.h"
#include "history/VysledkyHry.h"
#include "records/GameRecords.h"

#include "support/Child.h"
#include "support/QtPrinters.h"
#include "support/TestPlatform.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// 15 March 2027 and 10 May 2027, 12:00 UTC.
constexpr qint64 March = 1805112000;
// Both dates lie days away from the ends of their months, so no local time zone can move a game
// into another month of the chart.
constexpr qint64 May = 1809950400;

// The board size is an index, not a width: the tables below show 1 as "6 x 6". Names are read as
// UTF-8.
RecordedGame Game(qint64 end, qint64 seconds, int boardSize,
                  std::vector<std::pair<const char*, int>> scores)
{
    RecordedGame game;
    game.end = end;
    game.seconds = seconds;
    game.boardSize = boardSize;
    for (const auto& [name, score] : scores)
        game.players.append({QString::fromUtf8(name), score, PlayerRole::User, 0});
    return game;
}

// The cells of a table as shown, row by row, in its current order.
QList<QStringList> Cells(const QTableView& table)
{
    const QAbstractItemModel& model = *table.model();
    QList<QStringList> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model.columnCount(); ++c)
            row << model.index(r, c).data().toString();
        rows << row;
    }
    return rows;
}

// The tests of records share four games: Ema beats Petr 10:8 in 100 s, they tie 9:9 in 130 s, Petr
// wins 12:6 in 3725 s, and Ema plays alone for 18 points in 90 s. The expected counts, sums and
// times follow from these, so changing one game upsets several tests.
class Statistiky : public ::testing::Test {
protected:
    void SetUp() override
    {
        records.Add(Game(March, 100, 1, {{"Ema", 10}, {"Petr", 8}}));
        records.Add(Game(March + 60, 130, 1, {{"Ema", 9}, {"Petr", 9}}));
        records.AddPlayed(Game(May, 3725, 1, {{"Petr", 12}, {"Ema", 6}}));
        records.AddPlayed(Game(May + 60, 90, 1, {{"Ema", 18}}));
        // The window calls this to clear the records once the player has agreed; the records are
        // emptied here, not by the window itself.
        window.SetData(&records, &history, [this] {
            records.Clear(May + 600);
            return true;
        });
        window.show();
    }

    // The order of the members matters: history and window are built from parts of env, and
    // window, declared last, is destroyed first, while the records and history it was given still
    // exist.
    TestPlatform env;
    GameRecords records;
    TVysledkyHry history{env.formats};
    TStatistiky window{env.formats, env.dialogs};
};

TEST_F(Statistiky, PlayersTableShowsEachPlayersRecordsWithDurationsAndTheNewRecordMarked)
{
    const QList<QStringList> rows = Cells(*window.lvHraci());
    ASSERT_EQ(rows.size(), 2);
    // The expected text is made from the local time with the same formats as the window's, so the
    // test does not depend on the time zone of the machine.
    const QString may =
        env.formats.DateTimeToText(DateTimeFromQt(QDateTime::fromSecsSinceEpoch(May + 60)));
    // The tie counts as a win for both, which gives Ema 3 wins in 4 games. Her points are 10 + 9 +
    // 6 + 18 = 43. Her times sorted are 90, 100, 130 and 3725 s, so the fastest is 00:01:30 and
    // the median, the lower of the two middle ones, 00:01:40.
    EXPECT_EQ(rows[0], (QStringList{"Ema", "6 x 6", "4", "3", "2", "43", "00:01:30 (nový rekord)",
                                    "00:01:30", "00:01:30", "00:01:40", may}));
    // Petr's times are 100, 130 and 3725 s, hence the median 00:02:10. The last column, the date,
    // is left out.
    EXPECT_EQ(rows[1].mid(0, 10), (QStringList{"Petr", "6 x 6", "3", "2", "1", "29", "01:02:05",
                                               "01:02:05", "00:01:40", "00:02:10"}));
    // The board's row adds up both players: four games of 18 points each make 72.
    EXPECT_EQ(Cells(*window.lvPlochy())[0].mid(0, 5),
              (QStringList{"6 x 6", "4", "72", "00:01:30 (nový rekord)", "00:01:40"}));
}

TEST_F(Statistiky, TablesSortByTheValuesNotByTheirText)
{
    QTableView& table = *window.lvHraci();
    // Petr's best time alone is an hour: as text it would come first.
    table.sortByColumn(6, Qt::DescendingOrder);
    EXPECT_EQ(Cells(table)[0][0], QStringLiteral("Petr"));
    table.sortByColumn(6, Qt::AscendingOrder);
    EXPECT_EQ(Cells(table)[0][0], QStringLiteral("Ema"));
    table.sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(Cells(table)[0][0], QStringLiteral("Ema")) << "names in the order of the ranking";
}

TEST_F(Statistiky, GamesTableListsTheHistoryWithRanksAndScores)
{
    THraci players;
    for (const auto& [name, score] : {std::pair{"Ema", 3}, std::pair{"Petr", 5}}) {
        THrac* player = players.Add();
        player->SetName(QString::fromLatin1(name));
        player->SetScore(score);
    }
    // Times are counted in days, so 75.0 / 86400 is 75 seconds and start + 1 is the same hour a
    // day later.
    const double start = EncodeDateTime(QDate(2027, 1, 2), QTime(18, 0));
    history.AddGame(0, players, start, start + 75.0 / 86400, QStringLiteral("Zvířátka"));
    // Covers two odd inputs: a board size of 7 leaves its cell empty, and a game that ends when it
    // starts has the duration "neznámá".
    history.AddGame(7, players, start + 1, start + 1, QStringLiteral("Jiná"));
    // The game added last is item 0 and the top row. Its start text, when set, is shown in place
    // of the formatted start.
    history.Items(0)->GameStartText = QStringLiteral("pátek");
    // The window was filled before these games were added, so it has to be filled again to show
    // them.
    window.Fill();
    EXPECT_EQ(Cells(*window.lvHry()),
              (QList<QStringList>{{"pátek", "", "Jiná", "neznámá", "1. Petr (5), 2. Ema (3)"},
                                  {"02.01.2027 18:00:00", "4 x 4", "Zvířátka", "00:01:15",
                                   "1. Petr (5), 2. Ema (3)"}}));
}

TEST_F(Statistiky, ChartsShowTheWinsAndTheMonthlyTimesAndTellThemToScreenReaders)
{
    EXPECT_EQ(window.grVyhry()->Wins(), (QList<std::pair<QString, int>>{{"Ema", 3}, {"Petr", 2}}));
    EXPECT_EQ(window.grVyhry()->accessibleDescription(), QStringLiteral("Ema: 3; Petr: 2"));
    ASSERT_EQ(window.cbHrac()->currentText(), QStringLiteral("Ema"));
    const QList<TimesChart::Series> series = window.grCasy()->AllSeries();
    ASSERT_EQ(series.size(), 1);
    EXPECT_EQ(series[0].label, QStringLiteral("6 x 6"));
    ASSERT_EQ(series[0].months.size(), 2);
    // A month is numbered as year * 12 + month counted from 0, so that neighbouring months differ
    // by 1 across a new year too: March 2027 is 24324 + 2 = 24326.
    EXPECT_EQ(series[0].months[0].month, 2027 * 12 + 2);
    EXPECT_EQ(series[0].months[0].seconds, 100) << "March's median";
    EXPECT_EQ(series[0].months[1].seconds, 90) << "May's median, the lower middle";
    EXPECT_EQ(window.grCasy()->accessibleDescription(),
              QStringLiteral("6 x 6: 3/2027 00:01:40, 5/2027 00:01:30"));
    // Choosing another player rebuilds the series. Petr has one game in May, so its 3725 s is the
    // median.
    window.cbHrac()->setCurrentIndex(1);
    EXPECT_EQ(window.grCasy()->AllSeries()[0].months[1].seconds, 3725) << "Petr's May";
}

TEST_F(Statistiky, ClearingAsksFirstAndEmptiesTheRecordsButNotTheGames)
{
    history.AddGame(0, THraci(), 46000, 46000.01, QString());
    window.Fill();
    // The answers are used in turn: the first click is refused and must leave both rows, the
    // second is confirmed.
    env.dialogs.answers = {false, true};
    Child<QPushButton>(window, "btnVymazatRekordy")->click();
    EXPECT_EQ(window.lvHraci()->model()->rowCount(), 2);
    Child<QPushButton>(window, "btnVymazatRekordy")->click();
    ASSERT_EQ(env.dialogs.messages.size(), 2u);
    EXPECT_EQ(env.dialogs.messages[1].text,
              QStringLiteral("Opravdu vymazat rekordy všech odehraných her?"));
    EXPECT_EQ(window.lvHraci()->model()->rowCount(), 0);
    EXPECT_EQ(window.lvHry()->model()->rowCount(), 1);
}

TEST_F(Statistiky, ScreenReadersGetTheTableAsRowsAndColumnsWithHeaders)
{
    // Qt leaves accessibility off until a screen reader asks for it; the test switches it on to
    // act as one.
    QAccessible::setActive(true);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.lvHraci());
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Rekordy hráčů"));
    EXPECT_EQ(cells->rowCount(), 2);
    EXPECT_EQ(cells->columnDescription(3), QStringLiteral("Výher"));
    QAccessibleInterface* cell = cells->cellAt(1, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Petr"));
    // Read row by row, a value says its column; what the row is about, its first cell, not.
    for (QTableView* view : {window.lvHraci(), window.lvPlochy()}) {
        QAccessibleTableInterface* rows =
            QAccessible::queryAccessibleInterface(view)->tableInterface();
        ASSERT_GT(rows->rowCount(), 0) << view->objectName().toStdString();
        const QString first = view->model()->index(0, 0).data().toString();
        EXPECT_EQ(rows->cellAt(0, 0)->text(QAccessible::Name), first);
        // From column 1 on, a cell is named by its header and value, as in "Výher: 3" for Ema; an
        // empty cell stays nameless rather than saying a bare header.
        for (int column = 1; column < rows->columnCount(); ++column) {
            const QString value = view->model()->index(0, column).data().toString();
            EXPECT_EQ(rows->cellAt(0, column)->text(QAccessible::Name),
                      value.isEmpty()
                          ? QString()
                          : rows->columnDescription(column) + QStringLiteral(": ") + value)
                << view->objectName().toStdString() << " " << column;
        }
    }
}

} // namespace
