// SPDX-License-Identifier: MIT
#include "BitmapDecoder.h"

#include "bitmaps/BmpReader.h"
#include "bitmaps/PictureMemoryBudget.h"

#include <QIODevice>
#include <QImageReader>

BitmapDecoder::Status BitmapDecoder::Read(QIODevice& device, QSize bound)
{
    picture_ = QImage();
    BmpReader bmp;
    switch (bmp.Read(device, bound)) {
    case BmpReader::Status::Read: picture_ = bmp.Picture(); return Status::Read;
    case BmpReader::Status::Truncated: return Status::Truncated;
    case BmpReader::Status::NotOurs: break;
    }
    // The pictures are bitmaps whatever their content; nothing else is tried.
    if (!device.seek(0))
        return Status::Undecodable;
    QImageReader reader(&device, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isEmpty())
        return Status::Undecodable;
    // Qt's decoder keeps up to 4 bytes a pixel, and reducing a picture holds it once more as
    // 32-bit pixels beside the reduced one.
    const QSize reduced = BmpReader::ReducedSize(size, bound);
    const qint64 pixels = qint64(size.width()) * size.height();
    const qint64 bytes =
        4 * (reduced == size ? pixels : 2 * pixels + qint64(reduced.width()) * reduced.height());
    const PictureMemoryBudget::Lease lease = budget_.Acquire(bytes);
    if (!lease)
        return Status::TooLarge;
    // Qt's decoder leaves the pixels that a run-length stream skips (in headers the reader
    // leaves to it) as it finds them, so it is given a picture of the right kind filled with the
    // first colour to read into.
    QImage image(size, reader.imageFormat());
    if (image.isNull())
        return Status::Undecodable;
    image.fill(0);
    if (!reader.read(&image))
        return Status::Undecodable;
    picture_ = reduced == size
                   ? image
                   : image.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return Status::Read;
}
