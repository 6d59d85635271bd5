// SPDX-License-Identifier: MIT
#include "JpegScans.h"

#include <QtEndian>

// Walks the segments from just after the two-byte start marker to the first scan, then repeats
// everything from there up to the last two bytes, taken to be the end marker.
QByteArray WithScansRepeated(const QByteArray& jpeg, int times)
{
    for (qsizetype at = 2; at + 4 < jpeg.size();) {
        if (quint8(jpeg[at + 1]) == 0xDA) {
            const QByteArray scans = jpeg.mid(at, jpeg.size() - 2 - at);
            return jpeg.left(at) + scans.repeated(times) + QByteArray("\xFF\xD9", 2);
        }
        // The length counts its own two bytes but not the marker's, so a length of 16 moves on by
        // 18.
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return {};
}
