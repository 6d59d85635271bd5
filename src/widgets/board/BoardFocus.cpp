// SPDX-License-Identifier: MIT
#include "BoardFocus.h"

#include "board/BoardView.h"
#include "board/HraciPlocha.h"
#include "board/TPanel.h"
#include "cards/CardImage.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

// Turns the key and focus events of the board's panel into a focus mark on one card and clicks on
// that card. The event filter installed here passes keys to KeyPress, which first ends a waiting
// miss, then moves the mark through SetFocusIndex or clicks through Press. The position is one
// index counted row by row, and UpdateMark derives what the cards show from it and from
// FocusShown. Others hear of moves, edges and focus through the event slots.
BoardFocus::BoardFocus(THraciPlocha& board, BoardView& view)
    : board_(board), view_(view), panel_(view.Owner())
{
    panel_.setFocusPolicy(Qt::StrongFocus);
    panel_.installEventFilter(this);
}

int BoardFocus::Dimension() const
{
    // The cards form a square, so 36 cards give 6. Rounding keeps a root that falls just under a
    // whole number from being cut down by the cast.
    return static_cast<int>(std::lround(std::sqrt(Count())));
}

int BoardFocus::Count() const
{
    return board_.Cards().Count();
}

CardImage* BoardFocus::ImageAt(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return view_.ImageAt(index);
}

int BoardFocus::IndexOf(const QObject* image) const
{
    for (int i = 0; i < Count(); ++i) {
        if (ImageAt(i) == image)
            return i;
    }
    return -1;
}

void BoardFocus::SetFocusIndex(int index)
{
    if (Count() == 0)
        return;
    index = std::clamp(index, 0, Count() - 1);
    // An unchanged index ends here, so OnFocusMove tells only of real moves: with 36 cards, index
    // 40 becomes 35 and is silent if the mark is already there.
    if (index == focus_)
        return;
    focus_ = index;
    UpdateMark();
    OnFocusMove();
}

bool BoardFocus::FocusShown() const
{
    return keyboardUsed_ && panel_.hasFocus();
}

void BoardFocus::Press()
{
    keyboardUsed_ = true;
    UpdateMark();
    CardImage* image = ImageAt(focus_);
    if (image == nullptr || (refusal_ && refusal_(focus_)))
        return;
    // The click may end the game and deal the next one: nothing is touched after it.
    image->Click();
}

void BoardFocus::Reset()
{
    // Set directly and not through SetFocusIndex, so a new deal does not run OnFocusMove.
    focus_ = 0;
    UpdateMark();
}

void BoardFocus::UpdateMark()
{
    const bool shown = FocusShown();
    // Every card is set, which clears the old mark without remembering where it was.
    for (int i = 0; i < Count(); ++i)
        ImageAt(i)->SetFocusMark(shown && i == focus_);
}

bool BoardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &panel_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: return KeyPress(static_cast<const QKeyEvent&>(*event));
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        // Focus gained by a mouse click does not turn the mark on by itself. Once set, the flag
        // stays set.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            keyboardUsed_ = true;
        UpdateMark();
        OnFocusIn();
        return false;
    }
    case QEvent::FocusOut: UpdateMark(); return false;
    default: return false;
    }
}

bool BoardFocus::KeyPress(const QKeyEvent& event)
{
    const int count = Count();
    if (count == 0)
        return false;
    // A miss shown until the next key ends with any key but a lone modifier, which does
    // nothing more.
    const int key = event.key();
    const bool modifier = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
                          key == Qt::Key_Meta || key == Qt::Key_AltGr;
    // The board's own miss is tried first; missEnd_ is asked only when that ended nothing. This
    // comes before the check of modifiers, so a key pressed with Ctrl or Alt ends a miss too.
    if (!modifier && ((board_.MissWaiting() && board_.EndMissLook()) || (missEnd_ && missEnd_())))
        return true;
    // Keys of the numeric keypad carry this modifier and would otherwise be turned away below.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool control = modifiers == Qt::ControlModifier;
    if (modifiers != Qt::NoModifier && !control)
        return false;
    const int dimension = Dimension();
    // With dimension 6, index 14 is row 2, column 2: Up gives 8, Down 20, Home 12 and End 17. The
    // return on an empty board above keeps the divisor from being 0.
    const int row = focus_ / dimension;
    const int column = focus_ % dimension;
    int target = -1;
    switch (event.key()) {
    case Qt::Key_Left: target = column > 0 ? focus_ - 1 : -1; break;
    case Qt::Key_Right: target = column < dimension - 1 ? focus_ + 1 : -1; break;
    case Qt::Key_Up: target = row > 0 ? focus_ - dimension : -1; break;
    case Qt::Key_Down: target = row < dimension - 1 ? focus_ + dimension : -1; break;
    case Qt::Key_Home: target = control ? 0 : row * dimension; break;
    case Qt::Key_End: target = control ? count - 1 : row * dimension + dimension - 1; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (control)
            return false;
        // A held key clicks once; its repeats are still consumed.
        if (!event.isAutoRepeat())
            Press();
        return true;
    default: return false;
    }
    if (control && event.key() != Qt::Key_Home && event.key() != Qt::Key_End)
        return false;
    keyboardUsed_ = true;
    // The first key must show the mark even at an edge, where SetFocusIndex is not reached.
    UpdateMark();
    if (target < 0) {
        OnEdge(focus_);
        return true;
    }
    SetFocusIndex(target);
    return true;
}
