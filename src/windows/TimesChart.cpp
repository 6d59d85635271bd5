// SPDX-License-Identifier: MIT
#include "TimesChart.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {

// Draws one line per series over a shared month axis and keeps the same numbers as text for
// accessibility. SetSeries stores the series, builds the accessible description through the
// duration formatter given to the constructor, and asks for a repaint. paintEvent works out the
// range of months and the longest time afresh from the stored series, so no scale is kept between
// paints. When there is no month to plot, it paints the description in place of the axes.
constexpr int Margin = 8;
// Told apart by shape as well as by colour.
constexpr std::array<Qt::PenStyle, 3> Styles{Qt::SolidLine, Qt::DashLine, Qt::DotLine};
const std::array<QColor, 3> Colours{QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28),
                                    QColor(0x2c, 0xa0, 0x2c)};

} // namespace

// durationText must hold a callable: SetSeries calls it for each month and paintEvent for both
// labels of the time axis.
TimesChart::TimesChart(DurationText durationText, QWidget* parent)
    : QWidget(parent), durationText_(std::move(durationText))
{
    setAccessibleName(tr("Časy her po měsících"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QString TimesChart::MonthText(int month)
{
    // The remainder counts from January as 0, hence the + 1: 24299 is 12 * 2024 + 11 and gives
    // 12/2024.
    return QStringLiteral("%1/%2").arg(month % 12 + 1).arg(month / 12);
}

void TimesChart::SetSeries(const QList<Series>& series)
{
    series_ = series;
    QStringList described;
    for (const Series& line : series_) {
        QStringList months;
        for (const Month& month : line.months)
            months << tr("%1 %2").arg(MonthText(month.month), durationText_(month.seconds));
        described << tr("%1: %2").arg(line.label, months.join(QStringLiteral(", ")));
    }
    setAccessibleDescription(described.isEmpty() ? tr("Zatím žádné hry se známým časem.")
                                                 : described.join(QStringLiteral("; ")));
    update();
}

void TimesChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const QColor text = palette().color(QPalette::WindowText);
    painter.setPen(text);
    // The two start crossed over, so first > last stays true until a month is met. Series whose
    // month lists are all empty thus count as no data too.
    int first = std::numeric_limits<int>::max();
    int last = std::numeric_limits<int>::min();
    // Starting at 1 keeps y from dividing by zero when all times are 0.
    qint64 longest = 1;
    for (const Series& line : series_) {
        for (const Month& month : line.months) {
            first = std::min(first, month.month);
            last = std::max(last, month.month);
            longest = std::max(longest, month.seconds);
        }
    }
    if (first > last) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, accessibleDescription());
        return;
    }
    const QString top = durationText_(longest);
    const int axisLeft = Margin + metrics.horizontalAdvance(top) + Margin;
    const int legendHeight = metrics.height() + Margin;
    // Half a text line stays free above the plot because the top label is centred on its upper
    // edge; the month labels and the legend go below. With a font height of 16 and a widget height
    // of 200 the plot is 200 - 16 - 32 - 24 = 128 high. The bound of 1 keeps the rectangle valid
    // in a tiny widget.
    const QRect plot(axisLeft, Margin + metrics.height() / 2,
                     std::max(1, width() - axisLeft - 2 * Margin),
                     std::max(1, height() - 2 * Margin - 2 * metrics.height() - legendHeight));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawText(
        QRect(Margin, plot.top() - metrics.height() / 2, axisLeft - 2 * Margin, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, top);
    painter.drawText(QRect(Margin, plot.bottom() - metrics.height() / 2, axisLeft - 2 * Margin,
                           metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, durationText_(0));
    const int span = std::max(1, last - first);
    // A single month sits in the middle. Otherwise a month is placed by its number, so months
    // without games leave a gap: from 100 to 104, month 101 lies a quarter of the width in.
    const auto x = [&](int month) {
        return first == last ? plot.center().x()
                             : plot.left() + plot.width() * double(month - first) / span;
    };
    // Widget coordinates grow downwards, so the height of a time is taken off the bottom: 0 lies
    // on the axis and longest a full plot height above it.
    const auto y = [&](qint64 seconds) {
        return plot.bottom() - plot.height() * double(seconds) / double(longest);
    };
    const int labelTop = plot.bottom() + 2;
    painter.drawText(QRect(plot.left(), labelTop, plot.width(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, MonthText(first));
    if (last != first)
        painter.drawText(QRect(plot.left(), labelTop, plot.width(), metrics.height()),
                         Qt::AlignRight | Qt::AlignTop, MonthText(last));

    int legendLeft = plot.left();
    const int legendTop = labelTop + metrics.height() + Margin / 2;
    for (qsizetype s = 0; s < series_.size(); ++s) {
        const Series& line = series_[s];
        // The index wraps round, so a fourth series looks like the first.
        QPen pen(Colours[s % Colours.size()], 2, Styles[s % Styles.size()]);
        painter.setPen(pen);
        // Points are joined in list order without sorting, so the months of a series need to be
        // ascending for the line to run left to right.
        QPainterPath path;
        for (qsizetype m = 0; m < line.months.size(); ++m) {
            const QPointF point(x(line.months[m].month), y(line.months[m].seconds));
            if (m == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
            painter.setBrush(pen.color());
            painter.drawEllipse(point, 3, 3);
        }
        // The dots left a solid brush behind; with it drawPath would fill the area enclosed by the
        // line.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        const int sample = 3 * Margin;
        painter.drawLine(legendLeft, legendTop + metrics.height() / 2, legendLeft + sample,
                         legendTop + metrics.height() / 2);
        painter.setPen(text);
        const int labelWidth = metrics.horizontalAdvance(line.label);
        painter.drawText(
            QRect(legendLeft + sample + Margin / 2, legendTop, labelWidth, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, line.label);
        legendLeft += sample + Margin / 2 + labelWidth + 2 * Margin;
    }
}
