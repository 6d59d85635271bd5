// SPDX-License-Identifier: MIT
#pragma once

#include "StringTextInterface.h"

#include <QAccessibleWidget>
#include <QPlainTextEdit>

// The text of the game history as it is shown. A screen reader reads it line by line in a
// spoken form: a player's line without its dots ("1. Eva, skóre 5") and the rule between two
// games as an empty line, at the offsets of the text shown, so that the caret keeps its place.
class HistoryText : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit HistoryText(QWidget* parent = nullptr);

    // One line as it is read out.
    static QString SpokenLine(const QString& line);
};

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
