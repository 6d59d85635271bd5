// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class Announcer;
class BoardView;
class CardImage;
class QKeyEvent;
class THrac;
class THraciPlocha;
class TKarta;
class TPanel;

// Everything the board offers to a player without a mouse or without sight, in one place: it
// makes the board and its cards known to screen readers, lets the keyboard play (the arrows,
// Home and End, with Ctrl of the whole board, move a focus mark from card to card; Space or
// Enter clicks the marked card) and tells the news of the game through the announcer. The
// window that owns the board hands it the board's events. Every card has a name that says
// where it lies and what it shows; a face-down card says nothing of its picture.
class BoardAccess : public QObject {
    Q_OBJECT
public:
    BoardAccess(THraciPlocha& board, BoardView& view, Announcer& announcer);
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
    // What the board tells about itself: what it is and the keys it takes.
    static QString Description();

    int FocusIndex() const { return focus_; }
    // Moves the focus mark; the index is kept within the board.
    void SetFocusIndex(int index);
    // Whether the marked card is the focus of the window, so that the mark is drawn.
    bool FocusShown() const;
    // Clicks the marked card as the mouse would, or says why it cannot be turned.
    void Press();

    // The board's events.
    void GameStarted();
    void CardRevealed(TKarta& card);
    void PairFound(TKarta& first, TKarta& second);
    void PairMissed();
    void PlayerChanged(THrac& player);
    void GameOver(const QString& duration);
    void HintRefused();

    // What a look at the status bar tells: whose turn, the scores, cards left and the time.
    void SpeakStatus(const QString& time);
    // The cards of the last turn again.
    void RepeatLastTurn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(const QKeyEvent& event);
    void UpdateMark();
    void SendFocus();
    void SendFocusLater();
    bool IsFound(int index) const;
    bool IsMissed(int index) const;
    QString Refusal() const;
    QString CardNews(const TKarta& card) const;
    QString PlayerNews(const THrac& player) const;
    void Say(const QString& message);

    THraciPlocha& board_;
    BoardView& view_;
    TPanel& panel_;
    Announcer& announcer_;
    int focus_ = 0;
    bool keyboardUsed_ = false;
    // Who found each pair, by pair id, to be named on its cards.
    QHash<int, QString> finders_;
    // The cards of the turn in progress or the last one, with who turned them and the outcome.
    QString turnPlayer_;
    QStringList turnCards_;
    QString turnOutcome_;
    // The start of a game, told once the board has the focus and its first card is told.
    QString startNews_;
};
