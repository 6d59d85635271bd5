// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

// The times of a player's games month by month, a line per board size through the median of
// each month, drawn as lines and text so that it is sharp at any scale. Screen readers get
// the months and times as its description.
class TimesChart : public QWidget {
    Q_OBJECT
public:
    struct Month {
        // Months since the year 0, so that consecutive months differ by one.
        int month = 0;
        qint64 seconds = 0;
    };
    struct Series {
        QString label;
        QList<Month> months;
    };
    using DurationText = std::function<QString(qint64 seconds)>;

    TimesChart(DurationText durationText, QWidget* parent = nullptr);

    void SetSeries(const QList<Series>& series);
    const QList<Series>& AllSeries() const { return series_; }

    QSize sizeHint() const override { return {360, 200}; }
    QSize minimumSizeHint() const override { return {200, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static QString MonthText(int month);

    DurationText durationText_;
    QList<Series> series_;
};
