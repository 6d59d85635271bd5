// SPDX-License-Identifier: MIT
#include "BoardAccess.h"

#include "board/HraciPlocha.h"
#include "board/TPanel.h"
#include "cards/CardImage.h"

#include <QAccessible>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

BoardAccess::BoardAccess(THraciPlocha& board, TPanel& panel)
    : QObject(&panel), board_(board), panel_(panel)
{
    panel_.setFocusPolicy(Qt::StrongFocus);
    panel_.installEventFilter(this);
    board_.Cards().OnCardSideChanged = [this](TKarta& changed) { CardSideChanged(changed); };
}

BoardAccess::~BoardAccess()
{
    board_.Cards().OnCardSideChanged = nullptr;
}

BoardAccess* BoardAccess::Of(const QObject* panel)
{
    return panel ? panel->findChild<BoardAccess*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

int BoardAccess::Dimension() const
{
    return static_cast<int>(std::lround(std::sqrt(Count())));
}

int BoardAccess::Count() const
{
    return board_.Cards().Count();
}

CardImage* BoardAccess::ImageAt(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return board_.Cards().Items(index)->Image();
}

int BoardAccess::IndexOf(const QObject* image) const
{
    for (int i = 0; i < Count(); ++i) {
        if (ImageAt(i) == image)
            return i;
    }
    return -1;
}

QString BoardAccess::CardName(int index) const
{
    const int dimension = Dimension();
    const TKarta& card = *board_.Cards().Items(index);
    const QString row = QString::number(index / dimension + 1);
    const QString column = QString::number(index % dimension + 1);
    switch (card.Side()) {
    case CardSide::FaceDown: return tr("řádek %1, sloupec %2, rubem nahoru").arg(row, column);
    case CardSide::NotShown: return tr("řádek %1, sloupec %2").arg(row, column);
    case CardSide::FaceUp: break;
    }
    if (IsFound(index)) {
        const QString finder = finders_.value(card.PairId());
        return finder.isEmpty()
                   ? tr("řádek %1, sloupec %2, nalezeno: %3").arg(row, column, card.FaceName())
                   : tr("řádek %1, sloupec %2, nalezeno: %3 (%4)")
                         .arg(row, column, card.FaceName(), finder);
    }
    return IsMissed(index)
               ? tr("řádek %1, sloupec %2, lícem nahoru: %3, neshoda")
                     .arg(row, column, card.FaceName())
               : tr("řádek %1, sloupec %2, lícem nahoru: %3").arg(row, column, card.FaceName());
}

// Both cards of the pair face up, and not as a hint.
bool BoardAccess::IsFound(int index) const
{
    const TKarty& cards = board_.Cards();
    const TKarta& card = *cards.Items(index);
    if (card.Side() != CardSide::FaceUp)
        return false;
    if (board_.HintActive() && (index == board_.FirstCard() || index == board_.SecondCard()))
        return false;
    for (int i = 0; i < cards.Count(); ++i) {
        if (i != index && cards.Items(i)->PairId() == card.PairId())
            return cards.Items(i)->Side() == CardSide::FaceUp;
    }
    return false;
}

// One of the two cards of a miss while it is shown.
bool BoardAccess::IsMissed(int index) const
{
    if (board_.RevealIndex() != 1 || board_.HintActive())
        return false;
    const TKarty& cards = board_.Cards();
    const int first = board_.FirstCard();
    const int second = board_.SecondCard();
    return (index == first || index == second) &&
           cards.Items(first)->PairId() != cards.Items(second)->PairId();
}

void BoardAccess::CardSideChanged(TKarta& changed)
{
    const int count = Count();
    // While dealing, the board is not complete yet; its last card brings it up to date.
    if (count == 0 || count != board_.Dimension() * board_.Dimension())
        return;
    const bool newDeal = dealt_ != ImageAt(0);
    if (newDeal) {
        dealt_ = ImageAt(0);
        focus_ = 0;
        finders_.clear();
        names_.clear();
        UpdateMark();
    }
    // Only the card that turned can complete its pair.
    const int index = board_.Cards().IndexOf(&changed);
    if (index >= 0 && !finders_.contains(changed.PairId()) && IsFound(index) &&
        board_.CurrentPlayerIndex() >= 0)
        finders_.insert(changed.PairId(), board_.CurrentPlayer().Name());
    // The names are compared only while an assistive technology listens: working them out for
    // every card at every turn would take most of the time of a game between computers. The
    // names of a new deal, or of one not followed until now, are no news.
    if (!QAccessible::isActive()) {
        names_.clear();
        return;
    }
    const bool news = names_.size() == count;
    names_.resize(count);
    for (int i = 0; i < count; ++i) {
        const QString name = CardName(i);
        if (name == names_[i])
            continue;
        names_[i] = name;
        if (!news)
            continue;
        QAccessibleEvent event(ImageAt(i), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void BoardAccess::SetFocusIndex(int index)
{
    if (Count() == 0)
        return;
    index = std::clamp(index, 0, Count() - 1);
    if (index == focus_)
        return;
    focus_ = index;
    UpdateMark();
    SendFocus();
}

bool BoardAccess::FocusShown() const
{
    return keyboardUsed_ && panel_.hasFocus();
}

void BoardAccess::Press()
{
    keyboardUsed_ = true;
    UpdateMark();
    // The click may end the game and deal the next one: nothing is touched after it.
    if (CardImage* image = ImageAt(focus_))
        image->Click();
}

void BoardAccess::UpdateMark()
{
    const bool shown = FocusShown();
    for (int i = 0; i < Count(); ++i)
        ImageAt(i)->SetFocusMark(shown && i == focus_);
}

void BoardAccess::SendFocus()
{
    CardImage* image = ImageAt(focus_);
    if (image == nullptr || !panel_.hasFocus())
        return;
    QAccessibleEvent event(image, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

bool BoardAccess::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &panel_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: return KeyPress(static_cast<const QKeyEvent&>(*event));
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            keyboardUsed_ = true;
        UpdateMark();
        // The marked card stands for the panel that has the focus.
        SendFocus();
        return false;
    }
    case QEvent::FocusOut: UpdateMark(); return false;
    default: return false;
    }
}

bool BoardAccess::KeyPress(const QKeyEvent& event)
{
    const int count = Count();
    if (count == 0)
        return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool control = modifiers == Qt::ControlModifier;
    if (modifiers != Qt::NoModifier && !control)
        return false;
    const int dimension = Dimension();
    const int row = focus_ / dimension;
    const int column = focus_ % dimension;
    int target = focus_;
    switch (event.key()) {
    case Qt::Key_Left: target = column > 0 ? focus_ - 1 : focus_; break;
    case Qt::Key_Right: target = column < dimension - 1 ? focus_ + 1 : focus_; break;
    case Qt::Key_Up: target = row > 0 ? focus_ - dimension : focus_; break;
    case Qt::Key_Down: target = row < dimension - 1 ? focus_ + dimension : focus_; break;
    case Qt::Key_Home: target = control ? 0 : row * dimension; break;
    case Qt::Key_End: target = control ? count - 1 : row * dimension + dimension - 1; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (control)
            return false;
        if (!event.isAutoRepeat())
            Press();
        return true;
    default: return false;
    }
    if (control && event.key() != Qt::Key_Home && event.key() != Qt::Key_End)
        return false;
    keyboardUsed_ = true;
    UpdateMark();
    SetFocusIndex(target);
    return true;
}
