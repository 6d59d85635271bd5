// SPDX-License-Identifier: MIT
#pragma once

#include "core/EventSlot.h"

#include <QObject>

#include <functional>

class BoardView;
class CardImage;
class QKeyEvent;
class THraciPlocha;
class TPanel;

// Play with the keyboard on the board's panel: the arrows, Home and End (with Ctrl, of the
// whole board) move a focus mark from card to card, and Space or Enter clicks the marked card.
// The mark is drawn once the player has used the keyboard, and only while the panel has the
// focus. The cards are reached by their index here and nowhere else.
class BoardFocus : public QObject {
    Q_OBJECT
public:
    BoardFocus(THraciPlocha& board, BoardView& view);

    TPanel& Panel() const { return panel_; }
    // Cards per row and per column of the cards dealt; 0 before the first deal.
    int Dimension() const;
    int Count() const;
    // The image of a card dealt; nullptr for an index outside them.
    CardImage* ImageAt(int index) const;
    int IndexOf(const QObject* image) const;

    int FocusIndex() const { return focus_; }
    // Moves the focus mark; the index is kept within the board.
    void SetFocusIndex(int index);
    // Whether the marked card is the focus of the window, so that the mark is drawn.
    bool FocusShown() const;
    // Clicks the marked card as the mouse would, unless the refusal holds it back.
    void Press();
    // A new deal: the mark goes back to the top left card.
    void Reset();
    // Asked with the marked card before a press clicks it: true leaves the card as it is.
    void SetRefusal(std::function<bool(int index)> refusal) { refusal_ = std::move(refusal); }
    // Asked with any key but a lone modifier before the board's own miss and the keys' use:
    // true when it ended a miss shown until the next key elsewhere, which takes the key.
    void SetMissEnd(std::function<bool()> endMiss) { missEnd_ = std::move(endMiss); }

    // The mark has moved to another card.
    EventSlot<> OnFocusMove;
    // The panel has got the focus.
    EventSlot<> OnFocusIn;
    // An arrow against the edge of the board: the mark stays on the card.
    EventSlot<int> OnEdge;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(const QKeyEvent& event);
    void UpdateMark();

    THraciPlocha& board_;
    BoardView& view_;
    TPanel& panel_;
    std::function<bool(int index)> refusal_;
    std::function<bool()> missEnd_;
    int focus_ = 0;
    bool keyboardUsed_ = false;
};
