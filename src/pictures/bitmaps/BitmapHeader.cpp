// SPDX-License-Identifier: MIT
#include "BitmapHeader.h"

#include <QIODevice>

#include <algorithm>

// Copies at most the first 150 bytes of a file into a zeroed array, from which the accessors put
// together little-endian fields at fixed offsets.
std::optional<BitmapHeader> BitmapHeader::Read(QIODevice& device)
{
    BitmapHeader header;
    header.fileSize_ = device.size();
    // 18 bytes at least: the header size at 14 .. 17 decides where Width() and Height() look.
    if (!device.seek(0) || header.fileSize_ < FileHeaderSize + 4)
        return std::nullopt;
    const qint64 wanted = std::min<qint64>(header.fileSize_, header.bytes_.size());
    auto* data = reinterpret_cast<char*>(header.bytes_.data());
    while (header.available_ < wanted) {
        const qint64 n = device.read(data + header.available_, wanted - header.available_);
        if (n <= 0)
            return std::nullopt;
        header.available_ += n;
    }
    if (header.bytes_[0] != 'B' || header.bytes_[1] != 'M')
        return std::nullopt;
    return header;
}

qint64 BitmapHeader::Width() const
{
    return Core() ? U16(18) : static_cast<qint32>(U32(18));
}

qint64 BitmapHeader::Height() const
{
    return Core() ? U16(20) : static_cast<qint32>(U32(22));
}

qint64 BitmapHeader::QtWidth() const
{
    // A stored 40000 is -25536 here but 40000 in Width().
    return Core() ? static_cast<qint16>(U16(18)) : Width();
}

qint64 BitmapHeader::QtHeight() const
{
    return Core() ? static_cast<qint16>(U16(20)) : Height();
}

quint16 BitmapHeader::U16(qint64 at) const
{
    return static_cast<quint16>(bytes_[at] | bytes_[at + 1] << 8);
}

quint32 BitmapHeader::U32(qint64 at) const
{
    // Widened before shifting: a byte of 128 or more moved up 24 bits would not fit a signed int.
    return quint32(bytes_[at]) | quint32(bytes_[at + 1]) << 8 | quint32(bytes_[at + 2]) << 16 |
           quint32(bytes_[at + 3]) << 24;
}
