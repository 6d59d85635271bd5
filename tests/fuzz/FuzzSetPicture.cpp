// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the set maker's reading of a player's picture, under every name
// suffix it may carry, and checks that a picture is either read at the size asked for or
// refused with a reason. Run with -malloc_limit_mb a little above the reader's memory budget,
// so that a header that makes a decoder allocate more than the budget fails the run.
#include "photos/PictureReader.h"

#include <QBuffer>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the suffix, which decides the decoder when the content does not.
    static const std::array<QByteArray, 6> suffixes{"jpg", "png", "gif", "bmp", "ico", "ppm"};
    if (size < 1)
        return 0;
    const QByteArray suffix = suffixes[data[0] % suffixes.size()];
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1),
                                               static_cast<qsizetype>(size - 1));
    QBuffer buffer(&bytes);
    Check(buffer.open(QIODevice::ReadOnly));

    constexpr int Side = 24;
    const PictureReader::Result read = PictureReader::Read(buffer, suffix, Side);
    Check(read.picture.isNull() != read.reason.isEmpty());
    if (!read.picture.isNull())
        Check(read.picture.size() == QSize(Side, Side) &&
              read.picture.format() == QImage::Format_RGB888);
    return 0;
}
