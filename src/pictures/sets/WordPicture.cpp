// SPDX-License-Identifier: MIT
#include "WordPicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// The margin that keeps the letters off the frame, as a part of the card's side.
constexpr double Margin = 0.1;
// A word never grows beyond this part of the side, so that a short one does not shout.
constexpr double LargestLetters = 0.34;
constexpr int TextFlags = Qt::AlignCenter | Qt::TextWordWrap;

QFont WordFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

QRectF TextBox(int side)
{
    const double margin = side * Margin;
    return QRectF(margin, margin, side - 2 * margin, side - 2 * margin);
}

// Whether the word, wrapped only between its words, fits the box at the size.
bool Fits(const QString& word, int pixelSize, const QRectF& box)
{
    const QFontMetricsF metrics(WordFont(pixelSize));
    // A single word wider than the box would be broken inside it by the wrapping.
    const QStringList parts = word.split(u' ', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (metrics.horizontalAdvance(part) > box.width())
            return false;
    }
    const QRectF needed = metrics.boundingRect(box, TextFlags, word);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

} // namespace

int WordPicture::FrameWidth(int side)
{
    return std::max(1, side * 3 / 100);
}

int WordPicture::FittedPixelSize(const QString& word, int side)
{
    const QRectF box = TextBox(side);
    int low = 1;
    int high = std::max(1, static_cast<int>(side * LargestLetters));
    if (Fits(word, high, box))
        return high;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (Fits(word, middle, box) ? low : high) = middle;
    }
    return low;
}

QImage WordPicture::Draw(const QString& word, int side)
{
    side = std::max(side, 1);
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor(250, 248, 240));
    QPainter painter(&image);
    const int frame = FrameWidth(side);
    const QColor frameColour(40, 90, 160);
    painter.fillRect(0, 0, side, frame, frameColour);
    painter.fillRect(0, side - frame, side, frame, frameColour);
    painter.fillRect(0, 0, frame, side, frameColour);
    painter.fillRect(side - frame, 0, frame, side, frameColour);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor(20, 20, 20));
    painter.setFont(WordFont(FittedPixelSize(word, side)));
    painter.drawText(TextBox(side), TextFlags, word);
    return image;
}
