// SPDX-License-Identifier: MIT
#include "StringTextInterface.h"

#include <algorithm>

// Answers text queries from the one string that Content() gives, asking for it again at each query
// and keeping nothing in between. The queries for the neighbouring pieces rest on textAtOffset()
// of the subclass: they take the bounds of the piece at the offset and ask again just outside
// them.
QString StringTextInterface::text(int startOffset, int endOffset) const
{
    const QString content = Content();
    const int count = static_cast<int>(content.size());
    // A negative or too large end means the end of the string, and it is settled first because the
    // start is clamped to it. In "abcdef" the range 4, -1 gives "ef" and 5, 2 gives an empty part.
    if (endOffset < 0 || endOffset > count)
        endOffset = count;
    startOffset = std::clamp(startOffset, 0, endOffset);
    return Spoken(content.mid(startOffset, endOffset - startOffset));
}

// At the end of the string the result is empty and both bounds are the length. The caller has to
// rule out a negative offset.
QString StringTextInterface::CharacterAt(int offset, int* startOffset, int* endOffset) const
{
    const QString content = Content();
    const int count = static_cast<int>(content.size());
    *startOffset = std::min(offset, count);
    *endOffset = std::min(offset + 1, count);
    return content.mid(*startOffset, *endOffset - *startOffset);
}

// The piece before the one that holds the offset.
QString StringTextInterface::textBeforeOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const
{
    int start = -1;
    int end = -1;
    textAtOffset(offset, boundaryType, &start, &end);
    // Nothing lies before a piece that starts at 0, and -1 means that the offset was refused.
    if (start <= 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

// The piece after the one that holds the offset.
QString StringTextInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    int start = -1;
    int end = -1;
    textAtOffset(offset, boundaryType, &start, &end);
    // The end is exclusive, so it is already the first offset of the next piece, unless it is the
    // end of the string.
    if (end < 0 || end >= characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

int StringTextInterface::characterCount() const
{
    return static_cast<int>(Content().size());
}

// No formatting: one run of no attributes over the whole text.
QString StringTextInterface::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void StringTextInterface::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}
