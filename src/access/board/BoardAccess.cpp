// SPDX-License-Identifier: MIT
#include "BoardAccess.h"

#include "board/BoardView.h"
#include "board/TPanel.h"
#include "cards/CardImage.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>

BoardAccess::BoardAccess(THraciPlocha& board, BoardView& view, Announcer& announcer)
    : QObject(&view.Owner()), focus_(board, view), news_(board, announcer)
{
    focus_.SetRefusal([this](int index) { return news_.Refuse(index); });
    focus_.OnFocusMove = [this] { SendFocus(); };
    // The marked card stands for the panel that has the focus.
    focus_.OnFocusIn = [this] {
        SendFocus();
        SendFocusLater();
    };
    focus_.OnEdge = [this](int index) { news_.Edge(index); };
}

BoardAccess::~BoardAccess() = default;

BoardAccess* BoardAccess::Of(const QObject* panel)
{
    if (panel == nullptr)
        return nullptr;
    const QList<BoardAccess*> boards =
        panel->findChildren<BoardAccess*>(QString(), Qt::FindDirectChildrenOnly);
    return boards.isEmpty() ? nullptr : boards.back();
}

void BoardAccess::GameStarted()
{
    focus_.Reset();
    // Until the window is back from the options dialog, its return would cut the news off.
    if (news_.GameStarted() && focus_.Panel().hasFocus()) {
        SendFocus();
        news_.TellStart();
    }
}

void BoardAccess::CardRevealed(TKarta& card)
{
    news_.CardRevealed(card);
}

void BoardAccess::PairFound(TKarta& first, TKarta& second)
{
    news_.PairFound(first, second);
}

void BoardAccess::PairMissed()
{
    news_.PairMissed();
}

void BoardAccess::PlayerChanged(THrac& player)
{
    news_.PlayerChanged(player);
}

void BoardAccess::GameOver(const QString& duration, const QStringList& records)
{
    news_.GameOver(duration, records);
}

void BoardAccess::HintRefused()
{
    news_.HintRefused();
}

void BoardAccess::Paused(bool paused)
{
    news_.Paused(paused);
}

void BoardAccess::SpeakStatus(const QString& time)
{
    news_.SpeakStatus(time);
}

void BoardAccess::RepeatLastTurn()
{
    news_.RepeatLastTurn();
}

void BoardAccess::SendFocus()
{
    CardImage* image = focus_.ImageAt(focus_.FocusIndex());
    if (image == nullptr || !focus_.Panel().hasFocus())
        return;
    QAccessibleEvent event(image, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// After the window has told of the panel's own focus, which would otherwise hide the card's;
// then the start of a game that waited for it.
void BoardAccess::SendFocusLater()
{
    if (!QAccessible::isActive())
        return;
    QTimer::singleShot(0, this, [this] {
        // Between two menus of the menu bar: the one that opens is read, not the board.
        if (QApplication::activePopupWidget() != nullptr)
            return;
        SendFocus();
        if (focus_.Panel().hasFocus())
            news_.TellStart();
    });
}
