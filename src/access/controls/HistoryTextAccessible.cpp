// SPDX-License-Identifier: MIT
#include "HistoryTextAccessible.h"

#include "controls/HistoryText.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace {

// The bounds of the line that holds the offset, its line feed included.
std::pair<int, int> LineAround(const QString& text, int offset)
{
    // Looking back from offset - 1 lets a line feed belong to the line it ends, and a search that
    // finds none gives -1 + 1 = 0. Offset 0 is handled apart, as a start of -1 would mean the last
    // character. In "ab\ncd" offset 2 gives {0, 3} and offset 3 gives {3, 5}.
    const int start = offset > 0 ? static_cast<int>(text.lastIndexOf(u'\n', offset - 1)) + 1 : 0;
    const int feed = static_cast<int>(text.indexOf(u'\n', offset));
    return {start, feed < 0 ? static_cast<int>(text.size()) : feed + 1};
}

} // namespace

HistoryTextAccessible::HistoryTextAccessible(HistoryText* text)
    : QAccessibleWidget(text, QAccessible::EditableText)
{
}

HistoryText* HistoryTextAccessible::Edit() const
{
    return static_cast<HistoryText*>(widget());
}

QString HistoryTextAccessible::Content() const
{
    // The plain text has one line feed between blocks, so its offsets are also the positions of
    // the edit's cursor.
    return Edit()->toPlainText();
}

// Line by line: a line's offsets stay those of the text shown.
QString HistoryTextAccessible::Spoken(const QString& part) const
{
    // The split keeps empty pieces, so the line feeds come back in the join: "===\n" is read as
    // "\n".
    QStringList lines = part.split(u'\n');
    for (QString& line : lines)
        line = HistoryText::SpokenLine(line);
    return lines.join(u'\n');
}

QString HistoryTextAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Spoken(Content());
    return QAccessibleWidget::text(t);
}

QAccessible::State HistoryTextAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    state.readOnly = Edit()->isReadOnly();
    state.editable = !Edit()->isReadOnly();
    state.selectableText = true;
    state.focusable = true;
    return state;
}

void* HistoryTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void HistoryTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const QTextCursor cursor = Edit()->textCursor();
    // The edit has one cursor and so at most the selection of index 0; for any other index the
    // bounds are 0 and 0.
    if (selectionIndex != 0 || !cursor.hasSelection()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int HistoryTextAccessible::selectionCount() const
{
    return Edit()->textCursor().hasSelection() ? 1 : 0;
}

void HistoryTextAccessible::addSelection(int startOffset, int endOffset)
{
    // One cursor holds one selection, so adding one replaces the one before.
    setSelection(0, startOffset, endOffset);
}

void HistoryTextAccessible::removeSelection(int)
{
    // textCursor() returns a copy, so a change takes effect only when it is set back.
    QTextCursor cursor = Edit()->textCursor();
    cursor.clearSelection();
    Edit()->setTextCursor(cursor);
}

void HistoryTextAccessible::setSelection(int, int startOffset, int endOffset)
{
    QTextCursor cursor = Edit()->textCursor();
    const int count = characterCount();
    // The first call places the anchor, the second moves the caret and keeps the anchor, so an end
    // before the start selects backwards. Both offsets are clamped, as a cursor does not move to a
    // position outside the document.
    cursor.setPosition(std::clamp(startOffset, 0, count));
    cursor.setPosition(std::clamp(endOffset, 0, count), QTextCursor::KeepAnchor);
    Edit()->setTextCursor(cursor);
}

int HistoryTextAccessible::cursorPosition() const
{
    return Edit()->textCursor().position();
}

void HistoryTextAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = Edit()->textCursor();
    // Moving without KeepAnchor also drops a selection.
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    Edit()->setTextCursor(cursor);
}

QString HistoryTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    // Bounds are worked out on the text as shown; only the returned part is turned into its spoken
    // form.
    const QString painted = Content();
    const int count = static_cast<int>(painted.size());
    *startOffset = *endOffset = -1;
    if (offset < 0 || offset > count)
        return {};
    switch (boundaryType) {
    case QAccessible::CharBoundary: return CharacterAt(offset, startOffset, endOffset);
    case QAccessible::WordBoundary: {
        // An offset inside a word goes back to its start, and one at the very end goes back to the
        // last piece instead of giving an empty one. In "ab cd" offsets 4 and 5 both give {3, 5},
        // while offset 2 gives the space, {2, 3}.
        QTextBoundaryFinder words(QTextBoundaryFinder::Word, painted);
        words.setPosition(offset);
        if (!words.isAtBoundary() || offset == count)
            words.toPreviousBoundary();
        *startOffset = std::max(0, static_cast<int>(words.position()));
        // In an empty text the finder runs out and tells -1, and both bounds become 0.
        const qsizetype next = words.toNextBoundary();
        *endOffset = next < 0 ? count : static_cast<int>(next);
        // A word is returned as shown, because the spoken form is defined for whole lines.
        return painted.mid(*startOffset, *endOffset - *startOffset);
    }
    case QAccessible::NoBoundary:
        *startOffset = 0;
        *endOffset = count;
        return Spoken(painted);
    default: {
        // Sentence, paragraph and line boundaries all mean a line here. Behind a final line feed
        // the line is empty and both its bounds are the count.
        const auto [start, end] = LineAround(painted, std::min(offset, count));
        *startOffset = start;
        *endOffset = end;
        return Spoken(painted.mid(start, end - start));
    }
    }
}

QRect HistoryTextAccessible::characterRect(int offset) const
{
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    // The rectangle is in the viewport's coordinates, so the viewport and not the edit maps it to
    // the screen.
    const QRect rect = Edit()->cursorRect(cursor);
    return QRect(Edit()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int HistoryTextAccessible::offsetAtPoint(const QPoint& point) const
{
    return Edit()->cursorForPosition(Edit()->viewport()->mapFromGlobal(point)).position();
}

void HistoryTextAccessible::scrollToSubstring(int startIndex, int)
{
    // The edit scrolls to its caret, so the caret is moved to the start of the part first.
    setCursorPosition(startIndex);
    Edit()->ensureCursorVisible();
}
