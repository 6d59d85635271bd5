// SPDX-License-Identifier: MIT
#include "StatistikyU.h"

#include "TimesChart.h"
#include "WinsChart.h"
#include "core/BoardSize.h"
#include "core/DateTime.h"
#include "core/RegionalFormats.h"
#include "history/VysledkyHry.h"
#include "records/GameRecords.h"
#include "services/Dialogs.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Each cell carries its sort key under this role, apart from the shown text, so that numbers,
// dates and durations sort by value: as text, "10" would come before "9".
constexpr int SortRole = Qt::UserRole;
constexpr qint64 SecondsPerDay = 86400;

// An unknown code gives an empty text instead of failing, so a record with such a board still gets
// its row. Both "%1" are replaced by the one arg() call.
QString BoardText(int code)
{
    const std::optional<BoardSizeCode> size = BoardSizeFromCode(code);
    return size ? QStringLiteral("%1 x %1").arg(BoardDimension(*size)) : QString();
}

// The new item has no owner until appendRow() hands it to a model, which deletes it on its next
// clear().
QStandardItem* Cell(const QString& text, const QVariant& sortKey)
{
    auto* item = new QStandardItem(text);
    item->setData(sortKey, SortRole);
    item->setEditable(false);
    return item;
}

QStandardItem* Number(int value)
{
    QStandardItem* item = Cell(QString::number(value), value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Unknown values sort below every known one.
QVariant Key(const std::optional<qint64>& value)
{
    // The largest qint64 puts unknown values last in ascending order and first in descending
    // order. Known values are stored as qint64 too, so a column compares keys of one type.
    return value ? QVariant(*value) : QVariant(std::numeric_limits<qint64>::max());
}

// The view shows a sorting proxy, not the model itself: a row number in the view need not be the
// row of the same number in the model. The proxy and the view belong to the parent, the model
// stays with the caller.
QTableView* Table(QStandardItemModel* model, const char* name, const QString& accessibleName,
                  QWidget* parent)
{
    auto* proxy = new QSortFilterProxyModel(parent);
    proxy->setSourceModel(model);
    proxy->setSortRole(SortRole);
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setAccessibleName(accessibleName);
    view->setModel(proxy);
    view->setSortingEnabled(true);
    // Switching sorting on sorts at once by the header's current column. Column -1 takes that
    // back, so rows stand in the order they were appended until the user clicks a header.
    view->sortByColumn(-1, Qt::AscendingOrder);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking through the cells; the arrow
    // keys still move inside it.
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

// Needed after each clear() of a model, which removes the columns and their headers together with
// the rows.
void SetHeaders(QStandardItemModel* model, const QStringList& headers)
{
    model->setColumnCount(static_cast<int>(headers.size()));
    model->setHorizontalHeaderLabels(headers);
}

// A screen reader reads a row as its cells' values alone: past the first cell, which names
// the row, each says its column ("Výher: 2").
void NameCellsByHeaders(QStandardItemModel* model)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 1; column < model->columnCount(); ++column) {
            QStandardItem* cell = model->item(row, column);
            // An empty cell gets no text of its own, otherwise a column's name would be read with
            // nothing after it.
            if (cell && !cell->text().isEmpty())
                cell->setData(model->horizontalHeaderItem(column)->text() + QStringLiteral(": ") +
                                  cell->text(),
                              Qt::AccessibleTextRole);
        }
    }
}

// The widths come from the contents, so this has to run after the rows were appended.
void Resize(QTableView* view)
{
    view->resizeColumnsToContents();
    view->horizontalHeader()->setStretchLastSection(true);
}

} // namespace

// Builds the window without data: the models stay empty until showEvent() or a caller runs Fill().
// The models are made in the initializer list because Table() needs them for its proxies. The two
// references are kept, so both objects must outlive the window.
TStatistiky::TStatistiky(const RegionalFormats& formats, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), formats_(formats), dialogs_(dialogs), players_(new QStandardItemModel(this)),
      boards_(new QStandardItemModel(this)), games_(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("Statistiky"));
    setWindowTitle(tr("Statistiky"));

    lvHraci_ = Table(players_, "lvHraci", tr("Rekordy hráčů"), this);
    lvPlochy_ = Table(boards_, "lvPlochy", tr("Rekordy hracích ploch"), this);
    lvHry_ = Table(games_, "lvHry", tr("Odehrané hry"), this);
    grVyhry_ = new WinsChart(this);
    grVyhry_->setObjectName(QStringLiteral("grVyhry"));
    // The chart writes its times through DurationText(), so that a length reads the same there as
    // in the tables.
    grCasy_ = new TimesChart([this](qint64 seconds) { return DurationText(seconds); }, this);
    grCasy_->setObjectName(QStringLiteral("grCasy"));
    cbHrac_ = new QComboBox(this);
    cbHrac_->setObjectName(QStringLiteral("cbHrac"));
    // Another player changes only the chart of times. FillCharts() silences this signal while it
    // rebuilds the list.
    connect(cbHrac_, &QComboBox::currentIndexChanged, this, [this] { FillTimes(); });

    auto* charts = new QWidget(this);
    auto* chartsLayout = new QVBoxLayout(charts);
    auto* winsLabel = new QLabel(tr("Výhry hráčů na všech plochách"), charts);
    winsLabel->setBuddy(grVyhry_);
    chartsLayout->addWidget(winsLabel);
    chartsLayout->addWidget(grVyhry_, 1);
    auto* playerRow = new QHBoxLayout;
    auto* playerLabel = new QLabel(tr("Časy her po měsících, hráč:"), charts);
    playerLabel->setBuddy(cbHrac_);
    playerRow->addWidget(playerLabel);
    playerRow->addWidget(cbHrac_, 1);
    chartsLayout->addLayout(playerRow);
    chartsLayout->addWidget(grCasy_, 1);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tcStatistiky"));
    tabs->addTab(lvHraci_, tr("&Hráči"));
    tabs->addTab(lvPlochy_, tr("&Plochy"));
    tabs->addTab(charts, tr("&Grafy"));
    tabs->addTab(lvHry_, tr("&Odehrané hry"));

    auto* clear = new QPushButton(tr("&Vymazat rekordy"), this);
    clear->setObjectName(QStringLiteral("btnVymazatRekordy"));
    // Push buttons in a dialog are auto-default, so this one would become the default button while
    // it has the focus. Enter is left to the closing button instead.
    clear->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this, [this] { btnVymazatRekordyClick(); });
    auto* close = new QPushButton(tr("Zavřít"), this);
    close->setObjectName(QStringLiteral("btnZavrit"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);
    // Room for every column of the players' records, where the screen has it.
    resize(QSize(1000, 520)
               .boundedTo(screen()->availableGeometry().size() * 9 / 10)
               .expandedTo(minimumSizeHint()));
}

// Keeps the bare pointers without owning them, so both objects must live as long as the window may
// fill itself. Null records or a null history leave their tables with headers only. Nothing is
// redrawn here: the new data appear with the next Fill() or when the window is shown.
void TStatistiky::SetData(const GameRecords* records, TVysledkyHry* history, ClearRecords clear)
{
    records_ = records;
    history_ = history;
    clear_ = std::move(clear);
}

// Filling at each show brings in games that were recorded while the window was hidden.
void TStatistiky::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Fill();
}

// The formatter takes a length in days, so 2700 seconds go in as 2700 / 86400 = 0.03125. Without
// the cast to double the division would be whole and give 0 for anything under a day.
QString TStatistiky::DurationText(qint64 seconds) const
{
    return formats_.DurationToText(double(seconds) / SecondsPerDay);
}

// Takes seconds since the epoch; QDateTime turns them into local time, which is what the tables
// show.
QString TStatistiky::DateText(qint64 utcSeconds) const
{
    return formats_.DateTimeToText(DateTimeFromQt(QDateTime::fromSecsSinceEpoch(utcSeconds)));
}

void TStatistiky::Fill()
{
    FillPlayers();
    FillBoards();
    FillGames();
    FillCharts();
}

void TStatistiky::FillPlayers()
{
    players_->clear();
    SetHeaders(players_, {tr("Hráč"), tr("Plocha"), tr("Her"), tr("Výher"), tr("Výher sám"),
                          tr("Párů"), tr("Nejlepší čas výhry"), tr("Medián výher"),
                          tr("Nejlepší čas"), tr("Medián"), tr("Naposledy")});
    // The headers are already set, so without records the table is empty but still shows its
    // columns.
    if (!records_)
        return;
    const QList<GameRecords::NewRecord>& fresh = records_->NewRecords();
    int row = 0;
    for (const PlayerRecord& record : records_->Players()) {
        // A record with a computer level stands for that level instead of a person, so its text is
        // made from the level and the record's own name is not used.
        const QString name = record.computerLevel
                                 ? tr("Počítač, úroveň %1").arg(*record.computerLevel)
                                 : record.name;
        const auto time = [this](const std::optional<qint64>& seconds) {
            return seconds ? DurationText(*seconds) : QString();
        };
        QString best = time(record.bestAlone);
        // New records are looked up by board and name, so the computer levels are left out. The
        // mark belongs to the best time of playing alone, not to the column of best times further
        // right.
        if (!record.computerLevel &&
            fresh.contains(GameRecords::NewRecord{record.boardSize, record.name}))
            best = tr("%1 (nový rekord)").arg(best);
        // Names sort as the ranking orders them; the levels after every name.
        players_->appendRow({Cell(name, QVariant::fromValue(row++)),
                             Cell(BoardText(record.boardSize), record.boardSize),
                             Number(record.played), Number(record.won), Number(record.wonAlone),
                             Number(record.pairs), Cell(best, Key(record.bestAlone)),
                             Cell(time(record.medianAlone), Key(record.medianAlone)),
                             Cell(time(record.best), Key(record.best)),
                             Cell(time(record.median), Key(record.median)),
                             Cell(record.lastPlayed ? DateText(*record.lastPlayed) : QString(),
                                  record.lastPlayed.value_or(0))});
    }
    // Runs after the last row, because it builds the spoken texts from the finished cells, the
    // mark of a new record included.
    NameCellsByHeaders(players_);
    Resize(lvHraci_);
}

void TStatistiky::FillBoards()
{
    boards_->clear();
    SetHeaders(boards_, {tr("Plocha"), tr("Her"), tr("Párů"), tr("Nejlepší čas"), tr("Medián"),
                         tr("Naposledy")});
    if (!records_)
        return;
    const QList<GameRecords::NewRecord>& fresh = records_->NewRecords();
    for (const PlayerRecord& record : records_->Boards()) {
        QString best = record.best ? DurationText(*record.best) : QString();
        // An empty name looks up the record of the board itself, where FillPlayers() asks with a
        // player's name.
        if (fresh.contains(GameRecords::NewRecord{record.boardSize, QString()}))
            best = tr("%1 (nový rekord)").arg(best);
        boards_->appendRow(
            {Cell(BoardText(record.boardSize), record.boardSize), Number(record.played),
             Number(record.pairs), Cell(best, Key(record.best)),
             Cell(record.median ? DurationText(*record.median) : QString(), Key(record.median)),
             Cell(record.lastPlayed ? DateText(*record.lastPlayed) : QString(),
                  record.lastPlayed.value_or(0))});
    }
    NameCellsByHeaders(boards_);
    Resize(lvPlochy_);
}

void TStatistiky::FillGames()
{
    games_->clear();
    SetHeaders(games_,
               {tr("Začátek"), tr("Plocha"), tr("Sada obrázků"), tr("Doba trvání"), tr("Hráči")});
    // A null history is tested in the loop's condition, not by an early return: the table then
    // simply has no rows.
    for (int i = 0; history_ && i < history_->Count(); ++i) {
        TVysledekHry& record = *history_->Items(i);
        // Where either date is kept as a text, no length can be counted: the game shows "neznámá"
        // and its key sorts it after the known lengths.
        const bool datesKnown = !record.GameStartText && !record.GameEndText;
        // Whole seconds as the file keeps them; a negative difference shows its absolute value,
        // as in the history's window.
        const qint64 length =
            std::llround(std::abs(record.GameEnd - record.GameStart) * SecondsPerDay);
        QStringList ranking;
        // The three fields go into one arg() call, which replaces the markers in a single pass, so
        // a "%3" inside a player's name stays as it is. The line becomes for example "1. Jana
        // (12)" if the rank is "1.".
        for (const QString& line : record.Players.RankingLines()) {
            const RankLine fields = SplitRankLine(line);
            ranking << tr("%1 %2 (%3)").arg(fields.rank, fields.name, fields.score);
        }
        // The joined ranking has no useful order as text, so the players' column sorts by the
        // game's position in the history. A start kept as text is shown as it stands, while its
        // key is still GameStart.
        games_->appendRow(
            {Cell(record.GameStartText.value_or(formats_.DateTimeToText(record.GameStart)),
                  record.GameStart),
             Cell(BoardText(record.BoardSize), record.BoardSize),
             Cell(record.PictureSetName, record.PictureSetName),
             Cell(datesKnown ? DurationText(length) : tr("neznámá"),
                  datesKnown ? length : std::numeric_limits<qint64>::max()),
             Cell(ranking.join(QStringLiteral(", ")), i)});
    }
    NameCellsByHeaders(games_);
    Resize(lvHry_);
}

void TStatistiky::FillCharts()
{
    QMap<QString, int> wins;
    if (records_) {
        for (const PlayerRecord& record : records_->Players()) {
            // Wins are added over all records of a name: 3 on one board and 2 on another give 5. A
            // player without a win gets an entry of 0 and so still appears in the list of players.
            if (!record.computerLevel)
                wins[record.name] += record.won;
        }
    }
    QList<std::pair<QString, int>> bars(wins.keyValueBegin(), wins.keyValueEnd());
    // The map hands the names over in order, and the stable sort keeps that order among players
    // with equal wins.
    std::stable_sort(bars.begin(), bars.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    grVyhry_->SetWins(bars);

    // The choice is remembered by name, since its index may shift when players are added or
    // removed.
    const QString chosen = cbHrac_->currentText();
    // clear() and addItems() change the current index, and each change would run FillTimes() on a
    // half-built list. With the signals blocked, FillTimes() has to be called by hand at the end.
    const QSignalBlocker quiet(cbHrac_);
    cbHrac_->clear();
    cbHrac_->addItems(wins.keys());
    // findText() gives -1 for a player who is gone, which max() turns into the first one. In an
    // empty list no index becomes current, the name stays empty and the chart of times gets no
    // lines.
    cbHrac_->setCurrentIndex(std::max(0, cbHrac_->findText(chosen)));
    FillTimes();
}

// Groups the lengths of the chosen player's games by board and month and draws each month's
// median. Without records or a chosen player the chart is given an empty list, which replaces the
// earlier lines.
void TStatistiky::FillTimes()
{
    QList<TimesChart::Series> series;
    const QString name = cbHrac_->currentText();
    if (records_ && !name.isEmpty()) {
        // Indexed by the board's code, with places for 0 to 2 only: the test of
        // BoardSizeFromCode() below must let no other code through.
        std::array<QMap<int, std::vector<qint64>>, 3> months;
        for (const RecordedGame& game : records_->Games()) {
            const bool played =
                std::any_of(game.players.cbegin(), game.players.cend(),
                            [&name](const RecordedGame::Player& p) { return p.name == name; });
            if (!played || !game.seconds || !game.end || !BoardSizeFromCode(game.boardSize))
                continue;
            const QDate date = QDateTime::fromSecsSinceEpoch(*game.end).date();
            // Months are numbered without a gap between years: December 2023 is 2023 * 12 + 11 =
            // 24287 and January 2024 is 24288. The local date of the game's end decides the month.
            months[game.boardSize][date.year() * 12 + date.month() - 1].push_back(*game.seconds);
        }
        for (int board = 0; board < 3; ++board) {
            TimesChart::Series line{BoardText(board), {}};
            for (auto it = months[board].begin(); it != months[board].end(); ++it) {
                std::vector<qint64>& times = it.value();
                // The lower middle for an even count: of 10, 20, 30 and 40 seconds, index (4 - 1)
                // / 2 = 1 gives 20, a time really played. The list cannot be empty, because a
                // month comes into the map only together with its first time.
                const auto middle =
                    times.begin() + static_cast<std::ptrdiff_t>((times.size() - 1) / 2);
                // Only the middle element has to be in its sorted place. The others may be
                // shuffled, as the lists are local and not read again.
                std::nth_element(times.begin(), middle, times.end());
                line.months.append({it.key(), *middle});
            }
            if (!line.months.isEmpty())
                series.append(line);
        }
    }
    grCasy_->SetSeries(series);
}

// Nothing happens unless the question is confirmed. The window does not touch the records itself,
// it leaves that to the callback from SetData().
void TStatistiky::btnVymazatRekordyClick()
{
    if (!dialogs_.Question(this, tr("Opravdu vymazat rekordy všech odehraných her?"),
                           QStringLiteral("Kartix")))
        return;
    if (clear_)
        clear_();
    // Reads through the same pointers as before, so the callback has to empty the records in
    // place, not replace the object.
    Fill();
}
