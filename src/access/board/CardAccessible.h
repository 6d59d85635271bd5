// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>

class BoardAccess;
class CardImage;

// A card as assistive technologies see it: a button named by its place and what it shows, a
// cell of the board's table. Pressing it is a click. Only the name tells one card from
// another, and of a face-down card it says only where it lies: no description, value, help or
// image, and its size is the card's own also while it turns.
class CardAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit CardAccessible(CardImage* image);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    CardImage* Image() const;
    BoardAccess* Access() const;
    int Index() const;
};
