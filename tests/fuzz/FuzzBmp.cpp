// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the reader of the picture sets' bitmaps, reducing them to a small
// bound and reading them whole, and checks that both readings agree.
#include "picturesets/BmpReader.h"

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
    BmpReader whole;
    Check(whole.Read(buffer, QSize(1 << 16, 1 << 16)) == status);
    Check(reduced.Picture().isNull() == (status != BmpReader::Status::Read));
    Check(whole.Picture().isNull() == (status != BmpReader::Status::Read));
    if (status == BmpReader::Status::Read)
        Check(reduced.Picture().size() == BmpReader::ReducedSize(whole.Picture().size(), small));
    return 0;
}
