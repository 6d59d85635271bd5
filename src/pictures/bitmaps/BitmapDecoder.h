// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

class PictureMemoryBudget;
class QIODevice;

// Reads one bitmap of a picture set, reduced to a bound. BmpReader reads every usual kind row
// by row, within the reduced picture and a few rows. What remains for Qt's decoder are the rare
// headers and masks it leaves (see BmpReader::Status::NotOurs); that decoder holds the whole
// picture while it reads it, so it first waits for that memory in the budget the readers share.
class BitmapDecoder {
public:
    enum class Status {
        Read,        // Picture() holds the picture.
        Undecodable, // No bitmap that either decoder reads.
        Truncated,   // The file is shorter than its header says.
        TooLarge,    // Reading it whole would need more than the whole budget.
    };

    explicit BitmapDecoder(PictureMemoryBudget& budget) : budget_(budget) {}

    // Reads the bitmap from the start of the device; its size() is taken as the file's length.
    Status Read(QIODevice& device, QSize bound);
    const QImage& Picture() const { return picture_; }

private:
    PictureMemoryBudget& budget_;
    QImage picture_;
};
