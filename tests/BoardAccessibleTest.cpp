// SPDX-License-Identifier: MIT
#include "board/BoardAccessible.h"
#include "board/BoardAccess.h"
#include "support/BoardFixture.h"

#include <QAccessible>
#include <QApplication>

using BoardAccessible_ = BoardFixture;

// Asks the panel's accessible interface what a screen reader would ask: first the table and one
// cell from several sides, then where the focus is.
TEST_F(BoardAccessible_, BoardIsATableOfCardsWhoseFocusIsTheMarkedCard)
{
    DealUsers(1, 1);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&panel);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Hrací plocha"));
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 6);
    EXPECT_EQ(table->tableInterface()->columnCount(), 6);
    EXPECT_EQ(table->childCount(), 36) << "the cards and nothing else";

    // Row and column count from 0 here: 2 x 6 + 3 = 15, the index used for this card below.
    QAccessibleInterface* cell = table->tableInterface()->cellAt(2, 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->object(), View(15).Image());
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 3);
    EXPECT_EQ(cell->tableCellInterface()->table(), table);
    EXPECT_EQ(table->indexOfChild(cell), 15);
    // One row past the last gives null and not some other card.
    EXPECT_EQ(table->tableInterface()->cellAt(6, 0), nullptr);
    // Both the rectangle and childAt use screen coordinates, so the point needs no conversion.
    const QPoint centre = cell->rect().center();
    EXPECT_EQ(table->childAt(centre.x(), centre.y()), cell);

    EXPECT_EQ(table->focusChild(), nullptr) << "the board has no focus yet";
    // The panel can have the focus just in an active window; until then no child is reported as
    // focused.
    QApplication::setActiveWindow(&panel);
    panel.setFocus();
    access->Focus().SetFocusIndex(15);
    EXPECT_EQ(table->focusChild(), cell);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_FALSE(table->child(14)->state().focused);
}
