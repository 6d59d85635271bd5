// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

class QIODevice;

// The headers at the start of a Windows or OS/2 bitmap file: the file header, the size of the
// header that follows it, and the fields of that header where the info header and its V4 and
// V5 extensions keep them. Only the signature is checked: the files come from anywhere, and
// what a field may be is for each reader to judge against the length of the file.
class BitmapHeader {
public:
    static constexpr qint64 FileHeaderSize = 14;
    // The OS/2 header, with 16-bit sizes and 3-byte palette entries.
    static constexpr quint32 CoreHeaderSize = 12;
    static constexpr quint32 InfoHeaderSize = 40;
    static constexpr quint32 V4HeaderSize = 108;
    static constexpr quint32 V5HeaderSize = 124;
    // The colour masks of BI_BITFIELDS that follow an info header.
    static constexpr qint64 MasksSize = 12;
    static constexpr quint32 BiRgb = 0;
    static constexpr quint32 BiRle8 = 1;
    static constexpr quint32 BiRle4 = 2;
    static constexpr quint32 BiBitfields = 3;
    static constexpr quint32 BiAlphaBitfields = 6;

    // The headers from the start of the device, whose size() is taken as the file's length.
    // Nothing when the file is too short to say which header follows its file header, or does
    // not start with "BM".
    static std::optional<BitmapHeader> Read(QIODevice& device);

    qint64 FileSize() const { return fileSize_; }
    // How many bytes of the headers the file holds; the fields beyond them read 0.
    qint64 Available() const { return available_; }
    quint32 PixelsOffset() const { return U32(10); }
    quint32 HeaderSize() const { return U32(14); }
    bool Core() const { return HeaderSize() == CoreHeaderSize; }
    // The OS/2 header's sizes are unsigned 16-bit numbers; a negative height of the others
    // says the rows run from the top.
    qint64 Width() const;
    qint64 Height() const;
    // The sizes as Qt's decoder reads them, which takes the OS/2 header's as signed numbers.
    qint64 QtWidth() const;
    qint64 QtHeight() const;
    quint16 Planes() const { return U16(Core() ? 22 : 26); }
    int Bits() const { return U16(Core() ? 24 : 28); }
    // The OS/2 header knows no compression and no count of colours.
    quint32 Compression() const { return Core() ? BiRgb : U32(30); }
    quint32 ColoursUsed() const { return Core() ? 0 : U32(46); }
    // The bytes of the pixel data, as far as an encoded one says.
    quint32 ImageSize() const { return U32(34); }
    bool RunLength() const
    {
        return (Compression() == BiRle8 && Bits() == 8) || (Compression() == BiRle4 && Bits() == 4);
    }
    // Red, green and blue, which follow an info header or are part of a V4 or V5 header.
    std::array<quint32, 3> Masks() const
    {
        return {U32(MasksAt), U32(MasksAt + 4), U32(MasksAt + 8)};
    }
    // Part of a V4 or V5 header only.
    quint32 AlphaMask() const { return U32(MasksAt + 12); }

private:
    static constexpr qint64 MasksAt = FileHeaderSize + InfoHeaderSize;

    quint16 U16(qint64 at) const;
    quint32 U32(qint64 at) const;

    qint64 fileSize_ = 0;
    qint64 available_ = 0;
    std::array<uchar, FileHeaderSize + V5HeaderSize + MasksSize> bytes_{};
};
