// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

class QIODevice;

// Reads one of a player's pictures, from any file and in any format Qt reads here, as the
// square a set needs. The files come from anywhere, so a picture is refused before any of it is
// decoded when what its header declares would cost more than the budgets below, and a picture
// whose data ends before its header says it should is refused rather than shown half grey.
// Safe to call from several threads at once: they share one memory budget.
class PictureReader {
public:
    // Memory for decoding, shared by every picture read at the same time: a picture that alone
    // needs more is refused, the others wait until enough is free. It holds a 24 MP PNG.
    static constexpr qint64 MemoryBudget = qint64(256) << 20;
    // Decoding time grows with the pixels a header declares, however little data follows it,
    // so the pixels are bounded too, each limit about a second's work on one core: a JPEG read
    // in one pass is decoded at an eighth of its size (a camera's photo)...
    static constexpr qint64 MaxScaledPixels = 100'000'000;
    // ...a progressive JPEG is decoded from a buffer of all its coefficients: 16 MP declared by
    // a few hundred bytes cost 0.2-0.3 s of one core (on a busy machine the wall time is several
    // times that, which no limit helps)...
    static constexpr qint64 MaxProgressivePixels = 16'000'000;
    // ...and every scan passes over all its blocks, even one without data, 0.6-1.1 ms a scan at
    // 16 MP: a small file of many scans would cost seconds, so scans times pixels (at least a
    // megapixel, for a scan's own overhead) stay within 250 scans of 16 MP, half a second...
    static constexpr qint64 MaxScanPixels = 4'000'000'000;
    // ...and every other format is decoded at full size.
    static constexpr qint64 MaxPixels = 24'000'000;

    struct Result {
        QImage picture; // null when the picture was refused
        QString reason; // why, in Czech, without the file's name
    };

    // The centre square of the picture in the file, upright as its EXIF orientation says,
    // scaled to size x size and opaque (transparent parts white). Only a regular file is
    // opened, after following links: a pipe, device or socket is refused without waiting.
    static Result Read(const QString& file, int size);
    // The same for a picture on a random-access device; `formatHint` is the file's suffix.
    static Result Read(QIODevice& device, const QByteArray& formatHint, int size);

    // The largest square around the centre, scaled to size x size, opaque and 24-bit.
    static QImage Square(const QImage& picture, int size);
};
