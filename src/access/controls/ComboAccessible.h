// SPDX-License-Identifier: MIT
#pragma once

#include "controls/StringTextInterface.h"

#include <QAccessibleWidget>

class QComboBox;

// A drop-down list as screen readers see it: named by its caption, and offering the text of
// its current item as its text, where screen readers look for the value of a list that is
// not editable.
class ComboAccessible : public QAccessibleWidget, public StringTextInterface {
public:
    explicit ComboAccessible(QComboBox* box);

    using StringTextInterface::text;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;

private:
    QComboBox* Box() const;
    QString Content() const override;
};
