// SPDX-License-Identifier: MIT
#pragma once

#include "board/BoardFocus.h"
#include "board/BoardNews.h"

#include <QObject>
#include <QString>

class Announcer;
class BoardView;
class THrac;
class THraciPlocha;
class TKarta;

// The board for a player without sight: the keyboard's focus mark is the focus that screen
// readers see, the news of the game is told, and the board's accessible objects find both here.
// The window that owns the board hands it the board's events.
class BoardAccess : public QObject {
    Q_OBJECT
public:
    BoardAccess(THraciPlocha& board, BoardView& view, Announcer& announcer);
    ~BoardAccess() override;

    // The access of a board's panel, if it has one; the newest, as a guest's board lies over
    // the session's on the same panel while it plays.
    static BoardAccess* Of(const QObject* panel);

    BoardFocus& Focus() { return focus_; }
    const BoardFocus& Focus() const { return focus_; }
    const BoardNews& News() const { return news_; }

    // The board's events.
    void GameStarted();
    void CardRevealed(TKarta& card);
    void PairFound(TKarta& first, TKarta& second);
    void PairMissed();
    void PlayerChanged(THrac& player);
    void GameOver(const QString& duration, const QStringList& records = {});
    void HintRefused();
    void Paused(bool paused);

    // What a look at the status bar tells: whose turn, the scores, cards left and the time.
    void SpeakStatus(const QString& time);
    // The cards of the last turn again.
    void RepeatLastTurn();

    // The marked card as the focus of screen readers, while the board has the focus.
    void SendFocus();

private:
    void SendFocusLater();

    BoardFocus focus_;
    BoardNews news_;
};
