// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

class BitmapHeader;
class QIODevice;

// Reads the Windows bitmaps that picture sets are made of (1, 4, 8, 16, 24 and 32 bits per
// pixel, BI_RGB or BI_BITFIELDS, bottom-up or top-down; run-length encoded with 8 or 4 bits; the
// OS/2 header with 3-byte palette entries) and reduces them to a bound while it reads the rows,
// averaging the area of every pixel it makes, so that the picture never exists at its full
// size. The files come from anywhere: every header field is checked against the length of the
// file before it is used, every run against the file and the row, and nothing larger than the
// reduced picture and a buffer of a few rows is allocated, whatever size a header declares.
class BmpReader {
public:
    enum class Status {
        Read,      // Picture() holds the picture.
        NotOurs,   // No bitmap, or one of a kind left to Qt's decoder (other headers, masks that
                   // are not whole bytes in 32 bits, alpha in 16) whose pixel data is all in
                   // the file.
        Truncated, // The file is shorter than its header says, whatever its kind.
    };

    // The size a picture of the given size is kept at: reduced with its aspect kept until it
    // fits the bound, never enlarged.
    static QSize ReducedSize(QSize size, QSize bound);

    // Reads the bitmap from the start of the device; its size() is taken as the file's length.
    Status Read(QIODevice& device, QSize bound);
    const QImage& Picture() const { return picture_; }

private:
    Status ReadOurs(QIODevice& device, const BitmapHeader& header, QSize bound);

    QImage picture_;
};
