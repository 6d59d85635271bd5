// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>

// Describes the board's panel as one object seen in two ways, a widget with children and a table
// with cells. Both lead to the same cards, as the cell at a row and column is the child at row *
// columnCount() + column. The table is reached through interface_cast(), and the card under the
// mark is told as focus, not as a selection.
class BoardAccess;
class TPanel;

// The board's panel as assistive technologies see it: a table of rows and columns of cards,
// whose focus is the card under the focus mark.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(TPanel* panel);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // Null while the panel lacks the keyboard focus, wherever the mark is.
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    // Cards are turned, not selected: the questions about a selection get an empty answer, and the
    // requests to change it return false.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Rows and columns are asked from the board at each call, so there is nothing kept here to
    // bring up to date.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // May be null, so callers test it before use.
    BoardAccess* Access() const;
};
