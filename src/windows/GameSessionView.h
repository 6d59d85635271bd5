// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What the game session needs of the window that shows it: the session says what happened in
// the game, the window decides how it looks.
class GameSessionView {
public:
    // The panels of the status bar, left to right.
    enum class StatusField { GameTime, CardsLeft, Scores, ActivePlayer };

    virtual ~GameSessionView() = default;

    virtual void ShowStatus(StatusField field, const QString& text) = 0;
    // The menu entries that only a running game offers.
    virtual void EnableGameMenus(bool enabled) = 0;
    // Shows the end of a game, its duration and the ranking lines of its players; true when
    // the player wants the same game again at once.
    virtual bool PlayAgain(const QString& duration, const QStringList& rankingLines) = 0;
    // The owner of the session's message boxes.
    virtual QWidget* MessageParent() = 0;
    // How far a picture set that takes long to load has got. No event loop runs meanwhile, so
    // the view paints this at once; the hiding comes when the load ends, also when it fails.
    virtual void ShowPictureProgress(int loaded, int total) = 0;
    virtual void HidePictureProgress() = 0;
};
