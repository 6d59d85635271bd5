// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <utility>

// A bar per player with the number of games won, drawn as lines and text, so that it is sharp
// at any scale. Screen readers get the numbers as its description.
class WinsChart : public QWidget {
    Q_OBJECT
public:
    explicit WinsChart(QWidget* parent = nullptr);

    // Best first, as given.
    void SetWins(const QList<std::pair<QString, int>>& wins);
    const QList<std::pair<QString, int>>& Wins() const { return wins_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<std::pair<QString, int>> wins_;
};
