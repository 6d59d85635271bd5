// SPDX-License-Identifier: MIT
#include "JpegSquare.h"

#include <QIODevice>
#include <QLoggingCategory>

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE declared before it
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr qint64 BufferSize = 64 * 1024;

struct Source {
    jpeg_source_mgr manager; // first, so that libjpeg's pointer to it leads here
    QIODevice* device;
    JOCTET buffer[BufferSize];
};

struct Errors {
    jpeg_error_mgr manager; // first, as for the source
    std::jmp_buf jump;
};

// Everything libjpeg works on, with no destructor of its own: an error jumps out of libjpeg
// straight back to where decoding began.
struct Decoder {
    jpeg_decompress_struct info;
    Errors errors;
    Source source;
};

void Ignore(j_decompress_ptr) {}

// Hands libjpeg the device's next bytes. Where the file ends too soon, an end marker stands in
// for the rest, as libjpeg advises, so that it decodes what there is; the device notes that
// more was asked for than it holds.
boolean Fill(j_decompress_ptr info)
{
    Source& source = *reinterpret_cast<Source*>(info->src);
    const qint64 read = source.device->read(reinterpret_cast<char*>(source.buffer), BufferSize);
    source.manager.next_input_byte = source.buffer;
    if (read > 0) {
        source.manager.bytes_in_buffer = size_t(read);
        return TRUE;
    }
    source.buffer[0] = JOCTET(0xFF);
    source.buffer[1] = JOCTET(JPEG_EOI);
    source.manager.bytes_in_buffer = 2;
    return TRUE;
}

// Passes over a segment by reading it, so that one running past the end is noticed as such.
void Skip(j_decompress_ptr info, long count)
{
    jpeg_source_mgr& source = *info->src;
    while (count > long(source.bytes_in_buffer)) {
        count -= long(source.bytes_in_buffer);
        Fill(info);
    }
    if (count > 0) {
        source.next_input_byte += count;
        source.bytes_in_buffer -= size_t(count);
    }
}

// libjpeg's messages go where Qt's reader of JPEGs sends them, under its category, so that
// the same logging rules keep them quiet.
Q_LOGGING_CATEGORY(JpegMessages, "qt.gui.imageio.jpeg")

void Warn(j_common_ptr info)
{
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    qCWarning(JpegMessages, "%s", message);
}

[[noreturn]] void Fail(j_common_ptr info)
{
    Warn(info);
    std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1);
}

// Averages rows of `from` pixels into `to` x `to` pixels, each the mean of the input it covers,
// weighted by how much of each input pixel it covers. In units where an input pixel is `to`
// long and an output pixel `from`, every overlap is a whole number, so the sums are exact.
class Reducer {
public:
    Reducer(int from, int to, QImage& target)
        : from_(from), to_(to), target_(target), columns_(from), line_(3 * to), current_(3 * to),
          next_(3 * to)
    {
        for (int i = 0; i < from; ++i)
            columns_[i] = SplitOf(i);
    }

    // The next row of input, `from` pixels of red, green and blue.
    void Add(const JSAMPLE* row)
    {
        std::fill(line_.begin(), line_.end(), 0);
        for (int i = 0; i < from_; ++i, row += 3) {
            const Split split = columns_[i];
            quint32* first = &line_[3 * split.first];
            for (int c = 0; c < 3; ++c)
                first[c] += split.weight * row[c];
            if (split.weight < quint32(to_))
                for (int c = 0; c < 3; ++c)
                    first[3 + c] += (to_ - split.weight) * row[c];
        }
        const Split split = SplitOf(added_++);
        for (int k = 0; k < 3 * to_; ++k) {
            current_[k] += quint64(split.weight) * line_[k];
            next_[k] += quint64(to_ - split.weight) * line_[k];
        }
        // The output row is whole once the input has reached its end.
        if (qint64(written_ + 1) * from_ <= qint64(added_) * to_)
            Write();
    }

private:
    // Where input pixel `i` falls: `weight` of it on output pixel `first`, the rest on the next.
    struct Split {
        int first = 0;
        quint32 weight = 0;
    };

    Split SplitOf(int i) const
    {
        const qint64 start = qint64(i) * to_;
        const int first = int(start / from_);
        const qint64 end = qint64(first + 1) * from_;
        return {first, quint32(std::min<qint64>(to_, end - start))};
    }

    void Write()
    {
        const quint64 whole = quint64(from_) * quint64(from_);
        uchar* out = target_.scanLine(written_++);
        for (int k = 0; k < 3 * to_; ++k)
            out[k] = uchar(std::min<quint64>(255, (current_[k] + whole / 2) / whole));
        current_.swap(next_);
        std::fill(next_.begin(), next_.end(), 0);
    }

    int from_;
    int to_;
    QImage& target_;
    std::vector<Split> columns_;
    std::vector<quint32> line_;
    std::vector<quint64> current_;
    std::vector<quint64> next_;
    int added_ = 0;
    int written_ = 0;
};

// What to decode: libjpeg's scaling in eighths and the square in the pixels it gives.
struct Plan {
    int eighths = 8;
    int x = 0;
    int y = 0;
    int side = 0;
};

Plan PlanFor(const QRect& square, int size)
{
    int eighths = 1;
    while (eighths < 8 && square.width() * eighths / 8 < size)
        ++eighths;
    return {eighths, square.x() * eighths / 8, square.y() * eighths / 8,
            square.width() * eighths / 8};
}

enum class Outcome { Decoded, Failed, OtherColours };

// Every libjpeg call is made here, where an error comes back to; nothing here needs
// destroying. The rows above the square are passed over without the inverse DCT, those to
// its sides are not decoded at all, and those below are not read: a file cut off there is read
// as Qt's reader reads it.
Outcome Run(Decoder& decoder, const Plan& plan, Reducer& reducer)
{
    jpeg_decompress_struct& info = decoder.info;
    if (setjmp(decoder.errors.jump))
        return Outcome::Failed;
    jpeg_create_decompress(&info);
    info.src = &decoder.source.manager;
    jpeg_read_header(&info, TRUE);
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
        return Outcome::OtherColours;
    info.out_color_space = JCS_RGB;
    info.scale_num = unsigned(plan.eighths);
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    JDIMENSION left = JDIMENSION(plan.x);
    JDIMENSION width = JDIMENSION(plan.side);
    if (width < info.output_width)
        jpeg_crop_scanline(&info, &left, &width);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * 3, 1);
    if (plan.y > 0)
        jpeg_skip_scanlines(&info, JDIMENSION(plan.y));
    for (int y = 0; y < plan.side; ++y) {
        jpeg_read_scanlines(&info, row, 1);
        reducer.Add(row[0] + 3 * (JDIMENSION(plan.x) - left));
    }
    if (info.output_scanline == info.output_height)
        jpeg_finish_decompress(&info);
    return Outcome::Decoded;
}

} // namespace

std::optional<QImage> JpegSquare::Decode(QIODevice& device, const QRect& square, int size)
{
    const qint64 position = device.pos();
    const Plan plan = PlanFor(square, size);
    const int side = std::min(plan.side, size);
    QImage picture(side, side, QImage::Format_RGB888);
    if (picture.isNull() || !device.seek(0))
        return QImage();
    Reducer reducer(plan.side, side, picture);

    const auto decoder = std::make_unique<Decoder>();
    decoder->info.err = jpeg_std_error(&decoder->errors.manager);
    decoder->errors.manager.error_exit = Fail;
    decoder->errors.manager.output_message = Warn;
    Source& source = decoder->source;
    source.device = &device;
    source.manager.init_source = Ignore;
    source.manager.fill_input_buffer = Fill;
    source.manager.skip_input_data = Skip;
    source.manager.resync_to_restart = jpeg_resync_to_restart;
    source.manager.term_source = Ignore;
    source.manager.next_input_byte = source.buffer;

    const Outcome outcome = Run(*decoder, plan, reducer);
    jpeg_destroy_decompress(&decoder->info);
    switch (outcome) {
    case Outcome::Decoded: return picture;
    case Outcome::Failed: return QImage();
    case Outcome::OtherColours: break;
    }
    device.seek(position);
    return std::nullopt;
}
