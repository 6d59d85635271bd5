// SPDX-License-Identifier: MIT
#include "WinsChart.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {

// Paints a horizontal bar per player, with the name to its left and the number after its end, and
// keeps the same numbers as the accessible description. SetWins stores the list, rebuilds the
// description and asks for both a new layout and a repaint, because sizeHint depends on the number
// of entries. paintEvent works out all widths and heights from the stored list and the current
// widget size.
constexpr int Margin = 8;
constexpr int MaxLabelWidth = 160;

} // namespace

WinsChart::WinsChart(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Výhry hráčů"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void WinsChart::SetWins(const QList<std::pair<QString, int>>& wins)
{
    wins_ = wins;
    QStringList described;
    for (const auto& [name, count] : wins_)
        described << tr("%1: %2").arg(name).arg(count);
    setAccessibleDescription(described.isEmpty() ? tr("Zatím žádné hry.")
                                                 : described.join(QStringLiteral("; ")));
    updateGeometry();
    update();
}

QSize WinsChart::sizeHint() const
{
    // With a font height of 16 a row asks for 24, and up to four players ask for 16 + 4 * 24 =
    // 112.
    const int row = fontMetrics().height() * 3 / 2;
    return {360, 2 * Margin + row * std::max<int>(4, static_cast<int>(wins_.size()))};
}

QSize WinsChart::minimumSizeHint() const
{
    return {200, 2 * Margin + fontMetrics().height() * 3};
}

void WinsChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    if (wins_.isEmpty()) {
        painter.drawText(rect(), Qt::AlignCenter, accessibleDescription());
        return;
    }
    int labelWidth = 0;
    // Starting at 1 keeps the division for the bar length defined when nobody has won.
    int most = 1;
    for (const auto& [name, count] : wins_) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(name));
        most = std::max(most, count);
    }
    // A pixel or two of slack, or the widest name may lose its last letter to rounding.
    labelWidth = std::min(labelWidth + 2, MaxLabelWidth);
    const int countWidth = metrics.horizontalAdvance(QString::number(most)) + Margin;
    const int barLeft = Margin + labelWidth + Margin;
    const int barRoom = std::max(1, width() - barLeft - countWidth - Margin);
    // The rows share the height evenly: 200 high with 5 players gives 184 / 5 = 36. The early
    // return for an empty list rules out a division by zero.
    const int row =
        std::max(metrics.height() + 4, (height() - 2 * Margin) / static_cast<int>(wins_.size()));
    // Leaves 4 pixels between full bars and stops them growing past two text lines when there are
    // few players.
    const int barHeight = std::min(row - 4, metrics.height() * 2);
    int top = Margin;
    for (const auto& [name, count] : wins_) {
        const QRect label(Margin, top, labelWidth, row);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignRight,
                         metrics.elidedText(name, Qt::ElideRight, labelWidth));
        // Multiplied first because the division is between integers: 300 * 2 / 3 is 200, while 2 /
        // 3 alone would be 0.
        const int length = barRoom * count / most;
        const QRectF bar(barLeft, top + (row - barHeight) / 2.0, length, barHeight);
        painter.fillRect(bar, palette().color(QPalette::Highlight));
        painter.drawText(QRect(barLeft + length + Margin / 2, top, countWidth, row),
                         Qt::AlignVCenter | Qt::AlignLeft, QString::number(count));
        top += row;
    }
}
