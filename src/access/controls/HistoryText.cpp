// SPDX-License-Identifier: MIT
#include "HistoryText.h"

#include <QRegularExpression>

// Turns a shown line of the history into its spoken form by two patterns; other lines stay
// unchanged.
HistoryText::HistoryText(QWidget* parent) : QPlainTextEdit(parent) {}

QString HistoryText::SpokenLine(const QString& line)
{
    static const QRegularExpression rule(QStringLiteral("^=+$"));
    // The first group is greedy, so the split falls at the last " ... (" of the line.
    static const QRegularExpression player(QStringLiteral("^(.*) \\.\\.\\. \\((.*)\\)$"));
    if (rule.match(line).hasMatch())
        return {};
    const QRegularExpressionMatch match = player.match(line);
    if (match.hasMatch())
        return tr("%1, skóre %2").arg(match.captured(1), match.captured(2));
    return line;
}
