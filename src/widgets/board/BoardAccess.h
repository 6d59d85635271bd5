// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CardImage;
class QKeyEvent;
class THraciPlocha;
class TKarta;
class TPanel;

// Play without a mouse and with a screen reader. The board's panel takes the keyboard focus:
// the arrows, Home and End (with Ctrl: of the whole board) move a focus mark from card to
// card, and Space or Enter clicks the marked card. Every card has a name that says where it
// lies and what it shows; a face-down card says nothing of its picture. A change of a name is
// announced, and the marked card is the accessible focus.
class BoardAccess : public QObject {
    Q_OBJECT
public:
    BoardAccess(THraciPlocha& board, TPanel& panel);
    ~BoardAccess() override;

    // The helper of a board's panel, if it has one.
    static BoardAccess* Of(const QObject* panel);

    TPanel& Panel() const { return panel_; }
    // Cards per row and per column of the cards dealt; 0 before the first deal.
    int Dimension() const;
    int Count() const;
    CardImage* ImageAt(int index) const;
    int IndexOf(const QObject* image) const;
    QString CardName(int index) const;

    int FocusIndex() const { return focus_; }
    // Moves the focus mark; the index is kept within the board.
    void SetFocusIndex(int index);
    // Whether the marked card is the focus of the window, so that the mark is drawn.
    bool FocusShown() const;
    // Clicks the marked card as the mouse would.
    void Press();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(const QKeyEvent& event);
    void CardSideChanged(TKarta& changed);
    void UpdateMark();
    void SendFocus();
    bool IsFound(int index) const;
    bool IsMissed(int index) const;

    THraciPlocha& board_;
    TPanel& panel_;
    int focus_ = 0;
    bool keyboardUsed_ = false;
    // The first card of the deal that the names below belong to.
    QPointer<CardImage> dealt_;
    QList<QString> names_;
    // Who found each pair, by pair id, to be named on its cards.
    QHash<int, QString> finders_;
};
