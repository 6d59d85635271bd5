// SPDX-License-Identifier: MIT
#include "BoardAccessible.h"

#include "board/BoardAccess.h"
#include "board/TPanel.h"
#include "cards/CardImage.h"

#include <QCoreApplication>

// Shows the board's panel to assistive technologies as a table whose cells are the cards' own
// accessible objects. It stores nothing about the board: Access() looks up the BoardAccess of the
// panel at each call, and counts, cells and focus come from its Focus(). A panel without one reads
// as a table with no rows and no children. Positions by row and column come down to child(), which
// asks Qt for the interface of the card's image.
BoardAccessible::BoardAccessible(TPanel* panel) : QAccessibleWidget(panel, QAccessible::Table) {}

BoardAccess* BoardAccessible::Access() const
{
    return BoardAccess::Of(widget());
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return BoardAccess::tr("Hrací plocha");
    case QAccessible::Description: {
        // Before the first game there are no cards to choose, only a game to begin.
        const QString& hint = static_cast<const TPanel*>(widget())->Hint();
        if (!hint.isEmpty())
            return hint;
        const BoardAccess* access = Access();
        // The long text, with the keys, stands until the start of a game has told them, and also
        // where the panel has no access.
        return access && access->News().Introduced() ? BoardNews::ShortDescription()
                                                     : BoardNews::Description();
    }
    default: return {};
    }
}

QAccessible::State BoardAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    return state;
}

int BoardAccessible::childCount() const
{
    const BoardAccess* access = Access();
    return access ? access->Focus().Count() : 0;
}

QAccessibleInterface* BoardAccessible::child(int index) const
{
    const BoardAccess* access = Access();
    CardImage* image = access ? access->Focus().ImageAt(index) : nullptr;
    return image ? QAccessible::queryAccessibleInterface(image) : nullptr;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const BoardAccess* access = Access();
    return access && child ? access->Focus().IndexOf(child->object()) : -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    // Goes by the rectangle each card gives of itself, in screen coordinates; a hidden card gives
    // an empty one and is passed over.
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* card = child(i);
        if (card && card->rect().contains(x, y))
            return card;
    }
    return nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const
{
    const BoardAccess* access = Access();
    if (!access || !access->Focus().Panel().hasFocus())
        return nullptr;
    return child(access->Focus().FocusIndex());
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast is made here, where the type is known: the table part lies at another address than
    // the object, and the caller gets a bare void pointer.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const
{
    const int dimension = columnCount();
    // Row and column are checked apart, as the index alone would hide a wrong column: with a
    // dimension of 4, row 0 and column 5 would give index 5, the card at row 1, column 1.
    if (row < 0 || column < 0 || row >= dimension || column >= dimension)
        return nullptr;
    return child(row * dimension + column);
}

QString BoardAccessible::columnDescription(int column) const
{
    return QCoreApplication::translate("BoardAccessible", "sloupec %1").arg(column + 1);
}

QString BoardAccessible::rowDescription(int row) const
{
    return QCoreApplication::translate("BoardAccessible", "řádek %1").arg(row + 1);
}

int BoardAccessible::columnCount() const
{
    const BoardAccess* access = Access();
    return access ? access->Focus().Dimension() : 0;
}

int BoardAccessible::rowCount() const
{
    return columnCount();
}
