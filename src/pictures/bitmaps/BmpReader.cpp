// SPDX-License-Identifier: MIT
#include "BmpReader.h"

#include "bitmaps/BitmapHeader.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Header = BitmapHeader;

// Rows are read in pieces of at most this many bytes. It is divisible by 3 and 4, so a piece of
// a long row always ends on a whole pixel, and small enough for the allocator to reuse the
// buffer from one picture to the next instead of mapping fresh pages.
constexpr qint64 PieceBytes = 3 * 4 * 4096;

quint16 U16(const uchar* p)
{
    return static_cast<quint16>(p[0] | p[1] << 8);
}

// The byte of a 32-bit pixel that a channel mask selects, or -1 when the mask is not one whole
// byte (such files are left to Qt).
int MaskByte(quint32 mask)
{
    for (int byte = 0; byte < 4; ++byte)
        if (mask == 0xFFu << (8 * byte))
            return byte;
    return -1;
}

bool ReadFully(QIODevice& device, uchar* data, qint64 size)
{
    while (size > 0) {
        const qint64 n = device.read(reinterpret_cast<char*>(data), size);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// Where the pixels of a 32-bit picture keep their channels; alpha -1 for an opaque picture.
struct Channels {
    int red = 2;
    int green = 1;
    int blue = 0;
    int alpha = -1;
};

// One channel of a 16-bit pixel: its bits (within the low 16), moved down and scaled to 8 bits
// as Qt's decoder does, so that both give the same colours.
struct Field {
    quint32 mask = 0;
    int shift = 0;
    uint scale = 0;

    explicit Field(quint32 bits = 0) : mask(bits)
    {
        for (quint32 rest = mask; rest != 0 && (rest & 1) == 0; rest >>= 1)
            ++shift;
        scale = 256 / ((mask >> shift) + 1);
    }
    uint Of(uint pixel) const { return ((pixel & mask) >> shift) * scale; }
};

// What the header says, once it has been checked against the file.
struct Layout {
    qint64 width = 0;
    qint64 height = 0;
    bool bottomUp = true;
    int bits = 0;
    qint64 stride = 0;
    qint64 pixelsOffset = 0;
    Channels channels;
    std::array<Field, 3> fields; // red, green, blue of 16-bit pixels
    std::array<QRgb, 256> palette{};
};

// Sums of the channels of the source pixels that fall into each pixel of one reduced row.
class RowReducer {
public:
    RowReducer(const Layout& layout, QSize size)
        : layout_(layout), direct_(size.width() == layout.width && size.height() == layout.height),
          starts_(static_cast<std::size_t>(size.width()) + 1),
          sums_(direct_ ? 0 : static_cast<std::size_t>(size.width()) * 4)
    {
        const int width = size.width();
        for (std::size_t x = 0; x < starts_.size(); ++x)
            starts_[x] = static_cast<qint64>(x) * layout.width / width;
    }

    // Starts a reduced row. A picture kept at its size is written straight into it.
    void Begin(QRgb* line)
    {
        if (direct_)
            line_ = line;
        else
            std::fill(sums_.begin(), sums_.end(), 0);
    }

    // Adds the pixels first .. first + count - 1 of a row, which start at the first bit of
    // data.
    void Add(const uchar* data, qint64 first, qint64 count)
    {
        switch (layout_.bits) {
        case 1:
            AddRun(first, count,
                   [&](qint64 i) { return Indexed((data[i >> 3] >> (7 - (i & 7))) & 1); });
            break;
        case 4:
            AddRun(first, count,
                   [&](qint64 i) { return Indexed((data[i >> 1] >> (i & 1 ? 0 : 4)) & 15); });
            break;
        case 8: AddRun(first, count, [&](qint64 i) { return Indexed(data[i]); }); break;
        case 16:
            AddRun(first, count, [&](qint64 i) {
                const uint pixel = U16(data + 2 * i);
                const std::array<Field, 3>& f = layout_.fields;
                return std::array<uint, 4>{f[0].Of(pixel), f[1].Of(pixel), f[2].Of(pixel), 255};
            });
            break;
        case 24:
            AddRun(first, count, [&](qint64 i) {
                const uchar* p = data + 3 * i;
                return std::array<uint, 4>{p[2], p[1], p[0], 255};
            });
            break;
        default: {
            const Channels c = layout_.channels;
            AddRun(first, count, [&](qint64 i) {
                const uchar* p = data + 4 * i;
                return std::array<uint, 4>{p[c.red], p[c.green], p[c.blue],
                                           c.alpha < 0 ? 255u : p[c.alpha]};
            });
        }
        }
    }

    // Adds count pixels of one colour from the pixel first on, in each of the given number of
    // rows, in a time that does not grow with them.
    void Fill(qint64 first, qint64 count, QRgb colour, qint64 rows = 1)
    {
        if (direct_) {
            std::fill(line_ + first, line_ + first + count, colour);
            return;
        }
        const std::array<quint64, 4> channels{static_cast<quint64>(qRed(colour)),
                                              static_cast<quint64>(qGreen(colour)),
                                              static_cast<quint64>(qBlue(colour)), 255};
        const qint64 end = first + count;
        auto column = std::upper_bound(starts_.begin(), starts_.end(), first) - starts_.begin() - 1;
        for (; column + 1 < static_cast<qint64>(starts_.size()) && starts_[column] < end;
             ++column) {
            const auto area = static_cast<quint64>(
                (std::min(end, starts_[column + 1]) - std::max(first, starts_[column])) * rows);
            for (int channel = 0; channel < 4; ++channel)
                sums_[4 * column + channel] += channels[channel] * area;
        }
    }

    // Writes the averages of the rows added since Begin().
    void Store(QRgb* line, qint64 rows) const
    {
        if (direct_)
            return;
        for (std::size_t x = 0; x + 1 < starts_.size(); ++x) {
            const auto count = static_cast<quint64>((starts_[x + 1] - starts_[x]) * rows);
            const quint64* sum = &sums_[4 * x];
            const auto average = [&](int channel) {
                return static_cast<int>((sum[channel] + count / 2) / count);
            };
            line[x] = qRgba(average(0), average(1), average(2), average(3));
        }
    }

private:
    std::array<uint, 4> Indexed(uint index) const
    {
        const QRgb colour = layout_.palette[index];
        return {static_cast<uint>(qRed(colour)), static_cast<uint>(qGreen(colour)),
                static_cast<uint>(qBlue(colour)), 255};
    }

    // The pixel function takes the index of a pixel within the run and gives its channels.
    template <typename PixelAt> void AddRun(qint64 first, qint64 count, PixelAt pixelAt)
    {
        if (direct_) {
            for (qint64 i = 0; i < count; ++i) {
                const std::array<uint, 4> pixel = pixelAt(i);
                line_[first + i] = qRgba(static_cast<int>(pixel[0]), static_cast<int>(pixel[1]),
                                         static_cast<int>(pixel[2]), static_cast<int>(pixel[3]));
            }
            return;
        }
        auto column = std::upper_bound(starts_.begin(), starts_.end(), first) - starts_.begin() - 1;
        for (qint64 i = 0; i < count; ++column) {
            const qint64 end = std::min(count, starts_[column + 1] - first);
            std::array<quint64, 4> sum{};
            for (; i < end; ++i) {
                const std::array<uint, 4> pixel = pixelAt(i);
                for (int channel = 0; channel < 4; ++channel)
                    sum[channel] += pixel[channel];
            }
            for (int channel = 0; channel < 4; ++channel)
                sums_[4 * column + channel] += sum[channel];
        }
    }

    const Layout& layout_;
    const bool direct_;
    QRgb* line_ = nullptr;
    std::vector<qint64> starts_; // the first source column of each reduced column, and the end
    std::vector<quint64> sums_;  // red, green, blue, alpha of each reduced column
};

// Hands out the rows of the pixel array in file order, reading several short rows at a time
// or a long row in pieces.
class RowReader {
public:
    RowReader(QIODevice& device, const Layout& layout) : device_(device), layout_(layout)
    {
        const qint64 rows =
            std::min(layout.height, std::max<qint64>(1, PieceBytes / layout.stride));
        buffer_ = std::make_unique_for_overwrite<uchar[]>(static_cast<std::size_t>(
            layout.stride <= PieceBytes ? rows * layout.stride : PieceBytes));
        rowsPerRead_ = layout.stride <= PieceBytes ? rows : 0;
        rowsLeft_ = layout.height;
    }

    // Adds the next rows to the reducer; false when the file ends before them.
    bool AddRows(RowReducer& reducer, qint64 count)
    {
        for (; count > 0; --count)
            if (!Next(reducer))
                return false;
        return true;
    }

private:
    bool Next(RowReducer& reducer)
    {
        if (rowsPerRead_ == 0)
            return NextInPieces(reducer);
        if (buffered_ == 0) {
            const qint64 rows = std::min(rowsPerRead_, rowsLeft_);
            if (!ReadFully(device_, buffer_.get(), rows * layout_.stride))
                return false;
            buffered_ = rows;
            next_ = buffer_.get();
        }
        reducer.Add(next_, 0, layout_.width);
        next_ += layout_.stride;
        --buffered_;
        --rowsLeft_;
        return true;
    }

    bool NextInPieces(RowReducer& reducer)
    {
        const qint64 piecePixels = PieceBytes * 8 / layout_.bits;
        qint64 consumed = 0;
        for (qint64 first = 0; first < layout_.width; first += piecePixels) {
            const qint64 count = std::min(piecePixels, layout_.width - first);
            const qint64 bytes = (count * layout_.bits + 7) / 8;
            if (!ReadFully(device_, buffer_.get(), bytes))
                return false;
            reducer.Add(buffer_.get(), first, count);
            consumed += bytes;
        }
        --rowsLeft_;
        return ReadFully(device_, buffer_.get(), layout_.stride - consumed);
    }

    QIODevice& device_;
    const Layout& layout_;
    std::unique_ptr<uchar[]> buffer_;
    qint64 rowsPerRead_ = 0;
    qint64 rowsLeft_ = 0;
    qint64 buffered_ = 0;
    const uchar* next_ = nullptr;
};

// The bytes of a file from a position on, read in pieces.
class ByteStream {
public:
    ByteStream(QIODevice& device, qint64 start) : device_(device), ok_(device.seek(start)) {}

    // False once the file has ended.
    bool Next(uchar& byte)
    {
        if (next_ == end_) {
            const qint64 n = ok_ ? device_.read(reinterpret_cast<char*>(buffer_.data()),
                                                static_cast<qint64>(buffer_.size()))
                                 : 0;
            if (n <= 0) {
                ok_ = false;
                return false;
            }
            next_ = 0;
            end_ = static_cast<std::size_t>(n);
        }
        byte = buffer_[next_++];
        return true;
    }

    bool Read(uchar* data, qint64 count)
    {
        for (; count > 0; --count)
            if (!Next(*data++))
                return false;
        return true;
    }

    bool Skip(qint64 count)
    {
        uchar byte = 0;
        for (; count > 0; --count)
            if (!Next(byte))
                return false;
        return true;
    }

private:
    QIODevice& device_;
    bool ok_;
    std::array<uchar, 16 * 1024> buffer_{};
    std::size_t next_ = 0;
    std::size_t end_ = 0;
};

// The codes of a run-length encoded pixel array (8 or 4 bits), one at a time: the decoder and
// the check of a stream left to Qt's decoder walk it alike.
class RunLengthStream {
public:
    enum class Code {
        Run,        // Count() pixels of the colour (or the two colours) in Value()
        Pixels,     // Count() pixels given one by one, in Pixels()
        RowEnd,     // the end of the row
        PictureEnd, // the end of the picture
        Jump,       // Right() columns right and Down() rows down
        FileEnd,    // the file ends within the code
    };

    RunLengthStream(QIODevice& device, qint64 start, int bits) : stream_(device, start), bits_(bits)
    {
    }

    Code Next()
    {
        uchar count = 0;
        uchar code = 0;
        if (!stream_.Next(count) || !stream_.Next(code))
            return Code::FileEnd;
        if (count != 0) {
            count_ = count;
            value_ = code;
            return Code::Run;
        }
        switch (code) {
        case 0: return Code::RowEnd;
        case 1: return Code::PictureEnd;
        case 2: return stream_.Next(right_) && stream_.Next(down_) ? Code::Jump : Code::FileEnd;
        default: { // padded to a whole word
            const qint64 bytes = bits_ == 8 ? code : (code + 1) / 2;
            if (!stream_.Read(pixels_.data(), bytes) || !stream_.Skip(bytes % 2))
                return Code::FileEnd;
            count_ = code;
            return Code::Pixels;
        }
        }
    }

    int Count() const { return count_; }
    uchar Value() const { return value_; }
    const uchar* Pixels() const { return pixels_.data(); }
    int Right() const { return right_; }
    int Down() const { return down_; }

private:
    ByteStream stream_;
    const int bits_;
    std::array<uchar, 256> pixels_{};
    int count_ = 0;
    uchar value_ = 0;
    uchar right_ = 0;
    uchar down_ = 0;
};

// Decodes a run-length encoded pixel array (8 or 4 bits) as it hands out its rows, one row at
// a time and straight into the reducer. The pixels the stream skips, by a jump or by ending a
// row or the picture early, have the palette's first colour; rows it skips altogether are added
// at once. Runs that go past the end of a row are cut at it.
class RunLengthReader {
public:
    RunLengthReader(QIODevice& device, const Layout& layout, qint64 start)
        : stream_(device, start, layout.bits), layout_(layout)
    {
    }

    // Adds the next rows to the reducer; false when the stream ends before them without its end
    // marker.
    bool AddRows(RowReducer& reducer, qint64 count)
    {
        while (count > 0) {
            if (at_ > next_) {
                const qint64 skipped = std::min(count, at_ - next_);
                reducer.Fill(0, layout_.width, layout_.palette[0], skipped);
                next_ += skipped;
                count -= skipped;
            } else {
                if (!DecodeRow(reducer))
                    return false;
                ++next_;
                --count;
            }
        }
        return true;
    }

private:
    using Code = RunLengthStream::Code;

    // Decodes the row the stream is at, up to the code that ends it or moves below it.
    bool DecodeRow(RowReducer& reducer)
    {
        const qint64 width = layout_.width;
        qint64 filled = 0;
        const auto skipTo = [&](qint64 end) {
            end = std::min(end, width);
            if (end > filled)
                reducer.Fill(filled, end - filled, layout_.palette[0]);
            filled = std::max(filled, end);
        };
        const auto pixels = [&](const uchar* data, qint64 count) {
            skipTo(x_);
            const qint64 kept = std::clamp<qint64>(width - x_, 0, count);
            if (kept > 0)
                reducer.Add(data, x_, kept);
            filled = std::max(filled, x_ + kept);
            x_ += count;
        };
        for (;;) {
            switch (stream_.Next()) {
            case Code::Run:
                std::fill(run_.begin(), run_.end(), stream_.Value());
                pixels(run_.data(), stream_.Count());
                break;
            case Code::Pixels: pixels(stream_.Pixels(), stream_.Count()); break;
            case Code::RowEnd:
                skipTo(width);
                ++at_;
                x_ = 0;
                return true;
            case Code::PictureEnd:
                skipTo(width);
                at_ = layout_.height;
                return true;
            case Code::Jump:
                x_ += stream_.Right();
                if (stream_.Down() == 0)
                    break;
                skipTo(width);
                at_ += stream_.Down();
                return true;
            case Code::FileEnd: return false;
            }
        }
    }

    RunLengthStream stream_;
    const Layout& layout_;
    std::array<uchar, 256> run_{};
    qint64 next_ = 0; // the next row to hand out, in file order
    qint64 at_ = 0;   // the row the stream is at
    qint64 x_ = 0;    // the column the stream is at
};

// Whether a run-length encoded pixel array reaches its end marker, or the end of its last row,
// before the file ends. Rows only ever move forward, so the stream is followed without
// decoding a pixel.
bool RunLengthComplete(QIODevice& device, qint64 start, int bits, qint64 height)
{
    using Code = RunLengthStream::Code;
    RunLengthStream stream(device, start, bits);
    for (qint64 y = 0; y < height;) {
        switch (stream.Next()) {
        case Code::Run:
        case Code::Pixels: break;
        case Code::RowEnd: ++y; break;
        case Code::PictureEnd: return true;
        case Code::Jump: y += stream.Down(); break;
        case Code::FileEnd: return false;
        }
    }
    return true;
}

// The kinds of bitmap the reader leaves to Qt's decoder (the V2, V3 and OS/2 2 headers, the
// masks it does not take, a palette that overlaps the pixels), which fills what a short file
// lacks without a word: whether the pixel data the header declares is all in the file.
BmpReader::Status CheckLength(QIODevice& device, const Header& header)
{
    const qint64 fileSize = header.FileSize();
    const quint32 headerSize = header.HeaderSize();
    const bool core = header.Core();
    if (!core && (headerSize < Header::InfoHeaderSize || headerSize > Header::V5HeaderSize))
        return BmpReader::Status::NotOurs;
    if (Header::FileHeaderSize + headerSize > fileSize)
        return BmpReader::Status::Truncated;
    const qint64 width = header.QtWidth();
    const qint64 rawHeight = header.QtHeight();
    const int bits = header.Bits();
    const quint32 compression = header.Compression();
    const quint32 coloursUsed = header.ColoursUsed();
    const qint64 height = std::abs(rawHeight);
    if (width <= 0 || height == 0 || rawHeight == INT_MIN)
        return BmpReader::Status::NotOurs;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return BmpReader::Status::NotOurs;

    qint64 headerEnd = Header::FileHeaderSize + headerSize;
    if (compression == Header::BiBitfields && headerSize == Header::InfoHeaderSize)
        headerEnd += Header::MasksSize;
    if (bits <= 8) {
        const qint64 colours = coloursUsed != 0 ? coloursUsed : qint64(1) << bits;
        if (colours > 256)
            return BmpReader::Status::NotOurs;
        headerEnd += colours * (core ? 3 : 4);
    }
    if (headerEnd > fileSize)
        return BmpReader::Status::Truncated;
    const qint64 pixelsStart = std::max<qint64>(header.PixelsOffset(), headerEnd);
    if (pixelsStart > fileSize)
        return BmpReader::Status::Truncated;

    if (header.RunLength()) {
        if (fileSize - pixelsStart < header.ImageSize())
            return BmpReader::Status::Truncated;
        return RunLengthComplete(device, pixelsStart, bits, height) ? BmpReader::Status::NotOurs
                                                                    : BmpReader::Status::Truncated;
    }
    if (compression != Header::BiRgb && compression != Header::BiBitfields)
        return BmpReader::Status::NotOurs;
    const qint64 stride = (width * bits + 31) / 32 * 4;
    return (fileSize - pixelsStart) / stride < height ? BmpReader::Status::Truncated
                                                      : BmpReader::Status::NotOurs;
}

// Makes the reduced rows from the rows the source hands out in file order, so a bottom-up file
// fills them from the bottom; false when the file ends early.
template <typename Rows>
bool ReduceRows(Rows&& rows, RowReducer& reducer, const Layout& layout, QImage& picture)
{
    const int height = picture.height();
    for (int band = 0; band < height; ++band) {
        const int y = layout.bottomUp ? height - 1 - band : band;
        const qint64 first = qint64(y) * layout.height / height;
        const qint64 end = qint64(y + 1) * layout.height / height;
        const auto line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        reducer.Begin(line);
        if (!rows.AddRows(reducer, end - first))
            return false;
        reducer.Store(line, end - first);
    }
    return true;
}

} // namespace

QSize BmpReader::ReducedSize(QSize size, QSize bound)
{
    bound = bound.expandedTo(QSize(1, 1));
    if (size.width() <= bound.width() && size.height() <= bound.height())
        return size;
    const double scale =
        std::min(double(bound.width()) / size.width(), double(bound.height()) / size.height());
    const auto side = [scale](int length, int limit) {
        return std::clamp(static_cast<int>(std::lround(length * scale)), 1, limit);
    };
    return {side(size.width(), bound.width()), side(size.height(), bound.height())};
}

BmpReader::Status BmpReader::Read(QIODevice& device, QSize bound)
{
    picture_ = QImage();
    const std::optional<Header> header = Header::Read(device);
    if (!header)
        return Status::NotOurs;
    const Status status = ReadOurs(device, *header, bound);
    return status == Status::NotOurs ? CheckLength(device, *header) : status;
}

BmpReader::Status BmpReader::ReadOurs(QIODevice& device, const BitmapHeader& header, QSize bound)
{
    const qint64 fileSize = header.FileSize();
    const quint32 headerSize = header.HeaderSize();
    const bool core = header.Core();
    if (!core && headerSize != Header::InfoHeaderSize && headerSize != Header::V4HeaderSize &&
        headerSize != Header::V5HeaderSize)
        return Status::NotOurs;
    if (Header::FileHeaderSize + headerSize > fileSize)
        return Status::Truncated;

    Layout layout;
    const qint64 width = header.Width();
    const qint64 height = header.Height();
    const quint16 planes = header.Planes();
    layout.bits = header.Bits();
    const quint32 compression = header.Compression();
    const quint32 coloursUsed = header.ColoursUsed();
    const qint64 pixelsOffset = header.PixelsOffset();
    const bool runLength = header.RunLength();
    if (width <= 0 || height == 0 || height == INT_MIN || planes != 1)
        return Status::NotOurs;
    if (layout.bits != 1 && layout.bits != 4 && layout.bits != 8 && layout.bits != 16 &&
        layout.bits != 24 && layout.bits != 32)
        return Status::NotOurs;

    // The masks follow a plain info header, or are part of a V4 or V5 header.
    qint64 headerEnd = Header::FileHeaderSize + headerSize;
    const bool v4 = headerSize >= Header::V4HeaderSize;
    const quint32 alphaMask = v4 ? header.AlphaMask() : 0;
    const std::array<quint32, 3> masks = header.Masks();
    if (compression == Header::BiBitfields) {
        if (layout.bits != 16 && layout.bits != 32)
            return Status::NotOurs;
        if (!v4)
            headerEnd += Header::MasksSize;
        if (headerEnd > fileSize)
            return Status::Truncated;
        layout.channels = {MaskByte(masks[0]), MaskByte(masks[1]), MaskByte(masks[2]), -1};
        if (layout.bits == 16) {
            // Masks beyond the 16 bits of a pixel are left to Qt's decoder.
            if (std::max({masks[0], masks[1], masks[2]}) > 0xFFFF)
                return Status::NotOurs;
            layout.fields = {Field(masks[0]), Field(masks[1]), Field(masks[2])};
        }
    } else if (compression != Header::BiRgb && !runLength) {
        return Status::NotOurs;
    } else if (v4 && (masks[0] | masks[1] | masks[2]) != 0 &&
               masks != (layout.bits == 16 ? std::array<quint32, 3>{0x7C00, 0x3E0, 0x1F}
                                           : std::array<quint32, 3>{0xFF0000, 0xFF00, 0xFF})) {
        return Status::NotOurs;
    } else {
        layout.fields = {Field(0x7C00), Field(0x3E0), Field(0x1F)};
    }
    if (alphaMask != 0) {
        // Qt's decoder honours the alpha mask of a V4 or V5 header, with either compression.
        if (layout.bits != 32)
            return Status::NotOurs;
        layout.channels.alpha = MaskByte(alphaMask);
        if (layout.channels.alpha < 0)
            return Status::NotOurs;
    }
    const Channels c = layout.channels;
    if (layout.bits == 32) {
        const std::array<int, 4> bytes{c.red, c.green, c.blue, c.alpha};
        for (std::size_t i = 0; i < bytes.size(); ++i)
            for (std::size_t j = i + 1; j < bytes.size(); ++j)
                if ((i < 3 && bytes[i] < 0) || (bytes[i] >= 0 && bytes[i] == bytes[j]))
                    return Status::NotOurs;
    }

    layout.palette.fill(qRgb(0, 0, 0));
    if (layout.bits <= 8) {
        if (coloursUsed > 256)
            return Status::NotOurs;
        const qint64 colours = coloursUsed != 0 ? coloursUsed : qint64(1) << layout.bits;
        const qint64 entrySize = core ? 3 : 4;
        std::array<uchar, 4 * 256> entries{};
        if (headerEnd + entrySize * colours > fileSize)
            return Status::Truncated;
        if (!device.seek(headerEnd) || !ReadFully(device, entries.data(), entrySize * colours))
            return Status::Truncated;
        for (qint64 i = 0; i < colours; ++i) {
            const uchar* entry = &entries[entrySize * i];
            layout.palette[i] = qRgb(entry[2], entry[1], entry[0]);
        }
        headerEnd += entrySize * colours;
    }

    if (pixelsOffset < headerEnd)
        return Status::NotOurs;
    layout.width = width;
    layout.height = std::abs(height);
    layout.bottomUp = height > 0;
    layout.stride = (width * layout.bits + 31) / 32 * 4;
    if (pixelsOffset > fileSize)
        return Status::Truncated;
    // A run-length stream may be as short as its end marker; it is checked as it is decoded.
    if (runLength ? fileSize - pixelsOffset < header.ImageSize()
                  : (fileSize - pixelsOffset) / layout.stride < layout.height)
        return Status::Truncated;

    const QSize size =
        ReducedSize(QSize(static_cast<int>(width), static_cast<int>(layout.height)), bound);
    QImage picture(size, c.alpha < 0 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (picture.isNull() || !device.seek(pixelsOffset))
        return Status::NotOurs;
    RowReducer reducer(layout, size);
    const bool read = runLength ? ReduceRows(RunLengthReader(device, layout, pixelsOffset), reducer,
                                             layout, picture)
                                : ReduceRows(RowReader(device, layout), reducer, layout, picture);
    if (!read)
        return Status::Truncated;
    picture_ = std::move(picture);
    return Status::Read;
}
