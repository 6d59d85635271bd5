// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <functional>

class Dialogs;
class GameRecords;
class QComboBox;
class QStandardItemModel;
class QTableView;
class RegionalFormats;
class TimesChart;
class TVysledkyHry;
class WinsChart;

// The window "Statistiky": the records of every game played per player and per board size,
// charts of the wins and of the times over the months, and the games of the history, each
// table sortable by any column.
class TStatistiky : public QDialog {
    Q_OBJECT
public:
    // Forgets the records and saves that; false when the save failed.
    using ClearRecords = std::function<bool()>;

    TStatistiky(const RegionalFormats& formats, Dialogs& dialogs, QWidget* parent = nullptr);

    void SetData(const GameRecords* records, TVysledkyHry* history, ClearRecords clear);
    void Fill();

    QTableView* lvHraci() const { return lvHraci_; }
    QTableView* lvPlochy() const { return lvPlochy_; }
    QTableView* lvHry() const { return lvHry_; }
    WinsChart* grVyhry() const { return grVyhry_; }
    TimesChart* grCasy() const { return grCasy_; }
    QComboBox* cbHrac() const { return cbHrac_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillPlayers();
    void FillBoards();
    void FillGames();
    void FillCharts();
    void FillTimes();
    void btnVymazatRekordyClick();
    // The one place that turns a length of a game into text.
    QString DurationText(qint64 seconds) const;
    QString DateText(qint64 utcSeconds) const;

    const RegionalFormats& formats_;
    Dialogs& dialogs_;
    const GameRecords* records_ = nullptr;
    TVysledkyHry* history_ = nullptr;
    ClearRecords clear_;
    QStandardItemModel* players_;
    QStandardItemModel* boards_;
    QStandardItemModel* games_;
    QTableView* lvHraci_;
    QTableView* lvPlochy_;
    QTableView* lvHry_;
    WinsChart* grVyhry_;
    TimesChart* grCasy_;
    QComboBox* cbHrac_;
};
