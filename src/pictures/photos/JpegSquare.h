// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>

#include <optional>

class QIODevice;

// Decodes a square of a JPEG with libjpeg straight into a card's picture. The decoder's own
// scaling, in eighths, brings the square to the smallest size not below the card's, and each
// row is added into the card's rows as it comes out, so that no picture larger than the card
// is ever held: about a megabyte for a phone's photo, where a whole decoded one takes several.
class JpegSquare {
public:
    // The `square` (in the stored picture's pixels) of the JPEG on `device`, read from its
    // start, as size x size 24-bit pixels, or at its own size when it is smaller. A null image
    // when libjpeg cannot decode it; nothing, with the device where it stood, when its colours
    // are not ones libjpeg turns into RGB (CMYK), so that Qt's reader decodes it.
    static std::optional<QImage> Decode(QIODevice& device, const QRect& square, int size);
};
