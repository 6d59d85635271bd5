// SPDX-License-Identifier: MIT
#pragma once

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
