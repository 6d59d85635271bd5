// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the reader of the picture sets' bitmaps, reducing them to a small
// bound and to a larger one, and checks that both readings agree; then to the whole path of the
// game, which hands what the reader leaves to Qt's decoder within a memory budget.
#include "bitmaps/BitmapDecoder.h"
#include "bitmaps/BmpReader.h"
#include "bitmaps/PictureMemoryBudget.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Small, so that a header declaring a huge picture is refused rather than decoded at length.
PictureMemoryBudget budget(4 << 20);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    Check(buffer.open(QIODevice::ReadOnly));

    const QSize small(7, 5);
    BmpReader reduced;
    const BmpReader::Status status = reduced.Read(buffer, small);
    // A run-length stream of a few bytes may declare any size, so the larger bound is one
    // that a picture of any kind fits in memory at.
    const QSize large(1 << 10, 1 << 10);
    BmpReader larger;
    Check(larger.Read(buffer, large) == status);
    Check(reduced.Picture().isNull() == (status != BmpReader::Status::Read));
    Check(larger.Picture().isNull() == (status != BmpReader::Status::Read));
    if (status == BmpReader::Status::Read) {
        const QSize size = larger.Picture().size();
        Check(size.width() <= large.width() && size.height() <= large.height());
        if (size.width() < large.width() && size.height() < large.height())
            Check(reduced.Picture().size() == BmpReader::ReducedSize(size, small));
    }

    BitmapDecoder decoder(budget);
    const BitmapDecoder::Status decoded = decoder.Read(buffer, small);
    Check(budget.InUse() == 0);
    Check(decoder.Picture().isNull() == (decoded != BitmapDecoder::Status::Read));
    Check((decoded == BitmapDecoder::Status::Truncated) ==
          (status == BmpReader::Status::Truncated));
    if (status == BmpReader::Status::Read)
        Check(decoded == BitmapDecoder::Status::Read && decoder.Picture() == reduced.Picture());
    if (decoded == BitmapDecoder::Status::Read)
        Check(decoder.Picture().width() <= small.width() &&
              decoder.Picture().height() <= small.height());
    return 0;
}
