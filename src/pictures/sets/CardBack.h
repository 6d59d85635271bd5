// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>

class QPainter;

// The colours of a card back: the ground, the lattice over it and the gilt of its frame.
struct CardBackColours {
    QColor ground;
    QColor lattice;
    QColor gilt;
};

// Paints the back of every card of a set into the square from (0, 0) to (100, 100) of the
// painter's coordinates: a white-edged card with a diagonal lattice, a gilt frame, corner
// diamonds and a rosette in a medallion. The bundled sets and the sets that players make share
// this look.
void PaintCardBack(QPainter& painter, const CardBackColours& colours);

// A back in the colours of sets made by players, opaque, size x size pixels.
QImage GeneratedCardBack(int size);
