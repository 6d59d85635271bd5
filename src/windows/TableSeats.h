// SPDX-License-Identifier: MIT
#pragma once

#include "core/EventSlot.h"

#include <QString>
#include <QWidget>

#include <array>

class Announcer;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TableHost;
class THraciPlocha;
class TPanel;

// What the host of a table sees on the card panel before a game: who sits where (people here,
// the computers with their level, the seats for guests free or taken), the code and the port
// to tell the guests, and whether the computer plays for a guest who is away. The game starts
// from here once every guest's seat is taken. It also tells a player who listens when a guest
// takes or leaves a seat, during a game too.
class TableSeats : public QWidget {
    Q_OBJECT
public:
    // How long a guest may be away before the computer plays for it, when the host wants so.
    static constexpr int HandoverAfter = 30000;

    TableSeats(TPanel& panel, const THraciPlocha& board, TableHost& host, Announcer& announcer);

    void SetDoor(const QString& code, quint16 port);
    // Covers the panel with the seats of the board's players, or gives it back to the cards.
    void Open();
    void Close();
    // A guest took, left or came back to the seat, or the computer took it over.
    void SeatChanged(int seat);
    // A new round trip was measured to the seat's machine: shown, not told.
    void LatencyChanged(int seat);
    // "42 ms", a round trip as the seats show it.
    static QString LatencyText(int ms);

    QTreeWidget* lvMista() const { return lvMista_; }
    QLabel* lbDvere() const { return lbDvere_; }
    QLabel* lbCekani() const { return lbCekani_; }
    QCheckBox* chkPrevzit() const { return chkPrevzit_; }
    QComboBox* cbUrovenPrevzeti() const { return cbUrovenPrevzeti_; }
    QPushButton* btnZacit() const { return btnZacit_; }
    QPushButton* btnUkoncit() const { return btnUkoncit_; }

    EventSlot<> OnStart;
    EventSlot<> OnEnd;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the news compare: a seat as it was last heard of.
    struct Seat {
        bool taken = false;
        bool away = false;
        bool computer = false;
        QString name;
    };

    Seat SeatNow(int seat) const;
    void Refresh();
    // The row's round trip and its text for screen readers.
    void ShowLatency(QTreeWidgetItem& row, int seat);
    void HandoverChanged();
    void Tell(const QString& news);

    TPanel& panel_;
    const THraciPlocha& board_;
    TableHost& host_;
    Announcer& announcer_;
    std::array<Seat, 4> known_{};
    QLabel* lbDvere_;
    QTreeWidget* lvMista_;
    QLabel* lbCekani_;
    QCheckBox* chkPrevzit_;
    QComboBox* cbUrovenPrevzeti_;
    QPushButton* btnZacit_;
    QPushButton* btnUkoncit_;
};
