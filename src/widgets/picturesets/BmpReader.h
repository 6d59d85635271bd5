// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

class QIODevice;

// Reads the uncompressed Windows bitmaps that picture sets are made of (1, 4, 8, 24 and 32 bits
// per pixel, BI_RGB or BI_BITFIELDS, bottom-up or top-down) and reduces them to a bound while it
// reads the rows, averaging the area of every pixel it makes, so that the picture never exists
// at its full size. The files come from anywhere: every header field is checked against the
// length of the file before it is used, and nothing larger than the reduced picture and a
// buffer of a few rows is allocated.
class BmpReader {
public:
    enum class Status {
        Read,      // Picture() holds the picture.
        NotOurs,   // No bitmap, or one of a kind left to Qt's decoder (compressed, old header,
                   // 16 bits) whose pixel data is all in the file.
        Truncated, // The file is shorter than its header says, whatever its kind.
    };

    // The size a picture of the given size is kept at: reduced with its aspect kept until it
    // fits the bound, never enlarged.
    static QSize ReducedSize(QSize size, QSize bound);

    // Reads the bitmap from the start of the device; its size() is taken as the file's length.
    Status Read(QIODevice& device, QSize bound);
    const QImage& Picture() const { return picture_; }

private:
    Status ReadOurs(QIODevice& device, QSize bound);

    QImage picture_;
};
