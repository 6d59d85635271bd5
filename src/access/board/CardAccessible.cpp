// SPDX-License-Identifier: MIT
#include "CardAccessible.h"

#include "board/BoardAccess.h"
#include "board/TPanel.h"
#include "cards/CardImage.h"

// Shows one card's image as a button that is also a cell of the board's table, so that it can be
// pressed and placed by row and column. Index() asks the BoardAccess of the parent panel for the
// position, and name, focus, row and column follow from it. Without an access the index is -1 and
// the name is empty.
CardAccessible::CardAccessible(CardImage* image) : QAccessibleWidget(image, QAccessible::Button) {}

CardImage* CardAccessible::Image() const
{
    return static_cast<CardImage*>(widget());
}

BoardAccess* CardAccessible::Access() const
{
    return BoardAccess::Of(Image()->parentWidget());
}

int CardAccessible::Index() const
{
    const BoardAccess* access = Access();
    return access ? access->Focus().IndexOf(Image()) : -1;
}

QString CardAccessible::text(QAccessible::Text t) const
{
    const int index = Index();
    if (t != QAccessible::Name || index < 0)
        return {};
    return Access()->News().CardName(index);
}

QAccessible::State CardAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    const BoardAccess* access = Access();
    state.focused =
        access && access->Focus().Panel().hasFocus() && access->Focus().FocusIndex() == Index();
    return state;
}

// The card's resting place: a card that turns keeps its size here.
QRect CardAccessible::rect() const
{
    const CardImage* image = Image();
    if (!image->isVisible())
        return {};
    // The larger of each side is taken: an image narrowed to 10 by 80 with a resting size of 60 by
    // 80 still gives 60 by 80.
    return QRect(image->mapToGlobal(QPoint(0, 0)), image->RestSize().expandedTo(image->size()));
}

void* CardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    switch (type) {
    case QAccessible::TableCellInterface: return static_cast<QAccessibleTableCellInterface*>(this);
    case QAccessible::ActionInterface: return static_cast<QAccessibleActionInterface*>(this);
    default: return nullptr;
    }
}

QStringList CardAccessible::actionNames() const
{
    return {pressAction()};
}

void CardAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction())
        Image()->Click();
}

QStringList CardAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction())
        return {BoardAccess::tr("mezerník")};
    return {};
}

int CardAccessible::columnIndex() const
{
    const int index = Index();
    // An index of 0 or more proves that there is an access, so it is not tested again. Counted
    // from zero, unlike the spoken name: with a dimension of 6, index 8 is column 2 of row 1.
    return index < 0 ? -1 : index % Access()->Focus().Dimension();
}

int CardAccessible::rowIndex() const
{
    const int index = Index();
    return index < 0 ? -1 : index / Access()->Focus().Dimension();
}

QAccessibleInterface* CardAccessible::table() const
{
    return QAccessible::queryAccessibleInterface(Image()->parentWidget());
}
