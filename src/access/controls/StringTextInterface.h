// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleTextInterface>

// The text interface of an object whose text is one string, read but not edited: offsets
// count in that string, and a part of it may read otherwise than it is shown. There is no
// caret, selection or place on the screen unless a subclass has them.
class StringTextInterface : public QAccessibleTextInterface {
public:
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

protected:
    // The string the offsets count in.
    virtual QString Content() const = 0;
    // How a part of the string is read out.
    virtual QString Spoken(const QString& part) const { return part; }
    // The one character at the offset, with its bounds.
    QString CharacterAt(int offset, int* startOffset, int* endOffset) const;
};
