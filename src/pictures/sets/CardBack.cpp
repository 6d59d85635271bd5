// SPDX-License-Identifier: MIT
#include "CardBack.h"

#include <QPainter>
#include <QPolygonF>

namespace {

// Draws a card back in fixed coordinates of 100 x 100, so that one set of numbers serves every
// size. PaintCardBack lays its shapes over one another, so the order of its steps decides what
// stays visible. GeneratedCardBack scales a painter to those coordinates, paints an enlarged image
// and shrinks it.
constexpr qreal Units = 100;
// Painted this many times larger and then scaled down smoothly, so thin lines stay crisp.
constexpr int Oversampling = 2;

} // namespace

void PaintCardBack(QPainter& painter, const CardBackColours& colours)
{
    painter.fillRect(QRectF(0, 0, Units, Units), Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.ground);
    painter.drawRoundedRect(QRectF(4, 4, 92, 92), 6, 6);

    const QRectF field(10, 10, 80, 80);
    painter.save();
    painter.setClipRect(field);
    painter.setPen(QPen(colours.lattice, 1.1));
    // The range follows from the 45° slope: the first falling line, from (-80, 0), only touches
    // the field's corner (10, 90), and those starting beyond x = 80 miss the field.
    for (qreal x = -80; x <= 100; x += 7.5) {
        painter.drawLine(QPointF(x, 0), QPointF(x + 100, 100));
        painter.drawLine(QPointF(x, 100), QPointF(x + 100, 0));
    }
    // Ends the clip to the field, which would cut the corner diamonds to a quarter.
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours.gilt, 1.4));
    painter.drawRect(field);
    painter.setPen(QPen(colours.gilt, 0.7));
    painter.drawRect(field.adjusted(2.2, 2.2, -2.2, -2.2));

    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.gilt);
    for (const QPointF& corner :
         {field.topLeft(), field.topRight(), field.bottomLeft(), field.bottomRight()}) {
        const QPolygonF diamond{{0, -5}, {5, 0}, {0, 5}, {-5, 0}};
        painter.drawPolygon(diamond.translated(corner));
    }

    const QPointF centre(50, 50);
    painter.setBrush(colours.ground);
    painter.setPen(QPen(colours.gilt, 2));
    painter.drawEllipse(centre, 21, 21);
    painter.setPen(QPen(colours.gilt, 0.8));
    painter.drawEllipse(centre, 17.5, 17.5);
    painter.setPen(Qt::NoPen);
    for (int petal = 0; petal < 8; ++petal) {
        painter.save();
        painter.translate(centre);
        painter.rotate(petal * 45.0);
        painter.setBrush(petal % 2 == 0 ? colours.gilt : colours.lattice.lighter(140));
        // Reaches from 1 to 16 units off the centre, inside the ring at 17.5; the dot painted last
        // covers the inner tips.
        painter.drawEllipse(QPointF(0, -8.5), 3.4, 7.5);
        painter.restore();
    }
    painter.setBrush(colours.gilt);
    painter.drawEllipse(centre, 3.5, 3.5);
}

QImage GeneratedCardBack(int size)
{
    QImage large(size * Oversampling, size * Oversampling, QImage::Format_RGB32);
    large.fill(Qt::white);
    QPainter painter(&large);
    painter.setRenderHint(QPainter::Antialiasing);
    // For size 200 the image is 400 pixels wide, so one unit covers 4 pixels.
    painter.scale(large.width() / Units, large.height() / Units);
    PaintCardBack(painter, {QColor(0x1f5e3b), QColor(0x3f8a60), QColor(0xe8c15a)});
    painter.end();
    return large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}
