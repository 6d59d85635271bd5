// SPDX-License-Identifier: MIT
#pragma once

#include "controls/StringTextInterface.h"

#include <QAccessibleWidget>

class HistoryText;

// The game history's text as screen readers see it: an editable text, read line by line in
// its spoken form at the offsets of the text shown.
class HistoryTextAccessible : public QAccessibleWidget, public StringTextInterface {
public:
    explicit HistoryTextAccessible(HistoryText* text);

    using StringTextInterface::text;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int) override;
    void setSelection(int, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

private:
    HistoryText* Edit() const;
    QString Content() const override;
    QString Spoken(const QString& part) const override;
};
