// SPDX-License-Identifier: MIT
#include "controls/HistoryText.h"

#include <QAccessible>

#include <gtest/gtest.h>

// Checks what a read-only HistoryText tells a screen reader about a shown game history. The text
// is reached through Qt's accessibility interfaces and asked for by line and by word. Score lines
// come back in spoken form and rules come back empty, while every offset still refers to the text
// shown. The spoken text and its range may therefore differ in length: "1. Eva ... (5)" with its
// line break is 15 characters shown and 16 spoken.
TEST(HistoryText, LinesAreReadWithoutDotsAndRulesAtTheOffsetsShown)
{
    HistoryText memo;
    memo.setReadOnly(true);
    const QString shown = QStringLiteral("Hra ze dne 15.12.2026 10:00:00\n"
                                         "\n"
                                         "1. Eva ... (5)\n"
                                         "2. Hráč č.2 ... (3)\n"
                                         "\n"
                                         "=========================\n");
    memo.setPlainText(shown);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(&memo);
    ASSERT_NE(text, nullptr);
    QAccessibleTextInterface* lines = text->textInterface();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->characterCount(), shown.size()) << "offsets are those of the text shown";

    struct Case {
        QString at;
        QString spoken;
    };
    const Case cases[] = {
        {QStringLiteral("Hra ze"), QStringLiteral("Hra ze dne 15.12.2026 10:00:00\n")},
        {QStringLiteral("1. Eva"), QStringLiteral("1. Eva, skóre 5\n")},
        {QStringLiteral("2. Hráč"), QStringLiteral("2. Hráč č.2, skóre 3\n")},
        {QStringLiteral("====="), QStringLiteral("\n")},
    };
    for (const Case& c : cases) {
        // Asks from two characters inside the line, so that the start has to be found and is not
        // just the offset given. The end counts the line break, as a line here includes it.
        const int lineStart = static_cast<int>(shown.indexOf(c.at));
        const int lineEnd = static_cast<int>(shown.indexOf(u'\n', lineStart)) + 1;
        int start = -1;
        int end = -1;
        EXPECT_EQ(lines->textAtOffset(lineStart + 2, QAccessible::LineBoundary, &start, &end),
                  c.spoken);
        EXPECT_EQ(std::pair(start, end), std::pair(lineStart, lineEnd)) << "at " << lineStart;
    }
    int start = -1;
    int end = -1;
    const int eva = static_cast<int>(shown.indexOf(QStringLiteral("1. Eva")));
    EXPECT_EQ(lines->textAfterOffset(eva, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("2. Hráč č.2, skóre 3\n"));
    // The line before Eva's is the blank one, which is read as a line of its own and not skipped.
    EXPECT_EQ(lines->textBeforeOffset(eva, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("\n"));
    EXPECT_EQ(lines->textAtOffset(eva + 3, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("Eva"));
    // The whole value must be free of dots and rules too, for a reader that takes the text at once
    // and not by lines.
    EXPECT_FALSE(text->text(QAccessible::Value).contains(QStringLiteral("...")));
    EXPECT_FALSE(text->text(QAccessible::Value).contains(u'='));
    EXPECT_TRUE(text->state().readOnly);
    EXPECT_TRUE(text->state().multiLine);
}
