// SPDX-License-Identifier: MIT
#include "PictureReader.h"

#include "JpegSquare.h"
#include "bitmaps/BitmapHeader.h"
#include "bitmaps/PictureMemoryBudget.h"

#include <QColorSpace>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

PictureReader::Result Refused(const QString& reason)
{
    return {QImage(), reason};
}

// Why a path that is no regular file cannot be read; empty for a regular file.
QString NotAFile(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QCoreApplication::translate("PictureReader", "je to složka, ne soubor");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("PictureReader",
                                           "je to roura (FIFO), ne obyčejný soubor");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("PictureReader", "je to soket, ne obyčejný soubor");
    return QCoreApplication::translate("PictureReader", "je to zařízení, ne obyčejný soubor");
}

QString OpenFailure(int error)
{
    switch (error) {
    case ENOENT: return QCoreApplication::translate("PictureReader", "soubor neexistuje");
    case EACCES:
    case EPERM: return QCoreApplication::translate("PictureReader", "chybí oprávnění soubor číst");
    case ENXIO:
        return QCoreApplication::translate("PictureReader", "je to soket, ne obyčejný soubor");
    default: return QCoreApplication::translate("PictureReader", "soubor nelze otevřít");
    }
}

// Opens the file for reading only when, after following links, it is a regular file. The
// status is looked at before opening, so a device is never opened; the file is opened without
// waiting, so a pipe put in its place meanwhile cannot block, and looked at again once open.
QString OpenRegular(const QString& path, QFile& file)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return OpenFailure(errno);
    if (QString reason = NotAFile(status.st_mode); !reason.isEmpty())
        return reason;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return OpenFailure(errno);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const QString reason = NotAFile(status.st_mode);
        ::close(fd);
        return reason.isEmpty() ? OpenFailure(errno) : reason;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QCoreApplication::translate("PictureReader", "soubor nelze otevřít");
    }
    return {};
}

// Hands a decoder the bytes of a device up to the length the device had when it was opened,
// exactly as asked (unbuffered), and notes whether the decoder asked for more than there is:
// the decoders of JPEG, GIF and compressed bitmaps never do for a whole file, but fill what is
// missing of a cut-off one without an error.
class WatchedDevice : public QIODevice {
public:
    explicit WatchedDevice(QIODevice& source) : source_(source), size_(source.size()) {}

    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }
    bool AskedPastEnd() const { return askedPastEnd_; }
    void Forget() { askedPastEnd_ = false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 at = pos();
        if (at >= size_) {
            askedPastEnd_ = true;
            return 0;
        }
        if (!source_.seek(at))
            return -1;
        return source_.read(data, std::min(maxSize, size_ - at));
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& source_;
    qint64 size_;
    bool askedPastEnd_ = false;
};

// Reads `count` bytes at `offset`; empty when the device has fewer.
QByteArray BytesAt(QIODevice& device, qint64 offset, qint64 count)
{
    if (offset < 0 || !device.seek(offset))
        return {};
    QByteArray bytes = device.read(count);
    return bytes.size() == count ? bytes : QByteArray();
}

// What a JPEG's frame header and first scan header declare.
struct JpegFrame {
    bool found = false;
    bool progressive = false;
    // A progressive file, or one whose first scan holds fewer components than the frame, is
    // decoded from a buffer of all its coefficients.
    bool multiScan = false;
    int width = 0;
    int height = 0;
    struct Component {
        int h = 1;
        int v = 1;
    };
    QList<Component> components;
};

// Walks the markers from the start to the first scan. Anything that does not add up, or more
// markers than any real file holds, leaves `found` false.
JpegFrame ReadJpegFrame(QIODevice& device)
{
    constexpr int MaxMarkers = 10'000;
    JpegFrame frame;
    qint64 at = 2;
    if (BytesAt(device, 0, 2) != QByteArray("\xFF\xD8", 2))
        return frame;
    for (int markers = 0; markers < MaxMarkers; ++markers) {
        const QByteArray marker = BytesAt(device, at, 2);
        if (marker.isEmpty() || quint8(marker[0]) != 0xFF)
            return frame;
        const quint8 code = quint8(marker[1]);
        if (code == 0xFF) { // fill byte
            ++at;
            continue;
        }
        at += 2;
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD7)) // markers without a length
            continue;
        const QByteArray lengthBytes = BytesAt(device, at, 2);
        if (lengthBytes.isEmpty())
            return frame;
        const int length = qFromBigEndian<quint16>(lengthBytes.constData());
        if (length < 2)
            return frame;
        const bool startOfFrame =
            code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (startOfFrame) {
            const QByteArray body = BytesAt(device, at + 2, length - 2);
            if (!frame.components.isEmpty() || body.size() < 6)
                return {};
            frame.height = qFromBigEndian<quint16>(body.constData() + 1);
            frame.width = qFromBigEndian<quint16>(body.constData() + 3);
            const int count = quint8(body[5]);
            if (count == 0 || body.size() < 6 + 3 * count)
                return {};
            for (int c = 0; c < count; ++c) {
                const quint8 sampling = quint8(body[6 + 3 * c + 1]);
                frame.components.append({std::max(1, sampling >> 4), std::max(1, sampling & 15)});
            }
            frame.progressive = (code & 0x03) == 0x02;
        } else if (code == 0xDA) { // start of scan
            const QByteArray body = BytesAt(device, at + 2, 1);
            if (frame.components.isEmpty() || body.isEmpty())
                return {};
            frame.found = true;
            frame.multiScan = frame.progressive || quint8(body[0]) < frame.components.size();
            return frame;
        }
        at += length;
    }
    return frame;
}

// The scans of a JPEG up to its end, counted without decoding: the markers are followed and
// the data of each scan is passed over up to the next marker. Counting stops past `limit`.
qint64 JpegScans(QIODevice& device, qint64 limit)
{
    constexpr qint64 Chunk = 64 * 1024;
    if (!device.seek(2))
        return 0;
    QByteArray buffer;
    qsizetype next = 0;
    const auto nextByte = [&](quint8& byte) {
        if (next == buffer.size()) {
            buffer = device.read(Chunk);
            next = 0;
            if (buffer.isEmpty())
                return false;
        }
        byte = quint8(buffer[next++]);
        return true;
    };
    const auto skip = [&](qint64 count) {
        quint8 byte = 0;
        for (; count > 0; --count)
            if (!nextByte(byte))
                return false;
        return true;
    };
    qint64 scans = 0;
    quint8 byte = 0;
    while (scans <= limit && nextByte(byte)) {
        if (byte != 0xFF)
            continue; // entropy-coded data, or bytes out of place that the decoder passes over
        quint8 code = 0xFF;
        while (code == 0xFF)
            if (!nextByte(code))
                return scans;
        if (code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD7))
            continue; // a stuffed byte or a marker without a length
        if (code == 0xD9)
            return scans;
        quint8 high = 0;
        quint8 low = 0;
        if (!nextByte(high) || !nextByte(low) || !skip(((high << 8) | low) - 2))
            return scans;
        if (code == 0xDA)
            ++scans;
    }
    return scans;
}

// The end of the pixel data an uncompressed Windows or OS/2 bitmap declares; -1 for a
// compressed one, whose end only its decoder finds.
qint64 BmpDataEnd(QIODevice& device)
{
    const std::optional<BitmapHeader> header = BitmapHeader::Read(device);
    // The sizes, the bits and the compression, wherever the header keeps them.
    if (!header || header->Available() < (header->Core() ? 30 : 34))
        return -1;
    const qint64 width = header->Width();
    const qint64 height = std::abs(header->Height());
    const int bits = header->Bits();
    const quint32 compression = header->Compression();
    // BI_RGB, BI_BITFIELDS and BI_ALPHABITFIELDS store rows of whole 32-bit words.
    if (compression != BitmapHeader::BiRgb && compression != BitmapHeader::BiBitfields &&
        compression != BitmapHeader::BiAlphaBitfields)
        return -1;
    constexpr qint64 MaxSide = 1 << 24; // far beyond any limit, so the product cannot overflow
    if (width <= 0 || width > MaxSide || height > MaxSide || bits <= 0 || bits > 64)
        return -1;
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    return header->PixelsOffset() + rowBytes * height;
}

int BytesPerPixel(QImage::Format format)
{
    return format == QImage::Format_Invalid
               ? 4
               : std::max(4, QImage::toPixelFormat(format).bitsPerPixel() / 8);
}

// The power of two up to 8 by which a JPEG decoder reduces a side of `side` pixels that is to
// become `size`: the decoder never gives less than asked for.
int JpegReduction(int side, int size)
{
    int reduction = 1;
    while (reduction < 8 && side / (2 * reduction) >= size)
        reduction *= 2;
    return reduction;
}

// The memory a picture of this header needs at its largest stage, in bytes; -1 when it
// declares more pixels than the limits allow.
qint64 MemoryNeeded(QIODevice& device, const QByteArray& format, QSize stored,
                    QImage::Format decoded, int size)
{
    const qint64 width = stored.width();
    const qint64 height = stored.height();
    const qint64 pixels = width * height;
    const qint64 side = std::min(width, height);
    // The square cut out, scaled and made opaque, as Square does it.
    const qint64 finishing = 3 * qint64(size) * size * 4;
    if (format != "jpeg") {
        if (pixels > PictureReader::MaxPixels)
            return -1;
        // Decoded whole, then the square is cut out and converted.
        return pixels * BytesPerPixel(decoded) + side * side * 4 + finishing;
    }
    const qint64 position = device.pos();
    JpegFrame frame = ReadJpegFrame(device);
    device.seek(position);
    if (!frame.found) { // decoded as the most costly kind: all components at full resolution
        frame.multiScan = true;
        frame.components = {{1, 1}, {1, 1}, {1, 1}};
    }
    if (pixels >
        (frame.multiScan ? PictureReader::MaxProgressivePixels : PictureReader::MaxScaledPixels))
        return -1;
    int maxH = 1;
    int maxV = 1;
    for (const JpegFrame::Component& c : frame.components) {
        maxH = std::max(maxH, c.h);
        maxV = std::max(maxV, c.v);
    }
    const qint64 mcuColumns = (width + 8 * maxH - 1) / (8 * maxH);
    const qint64 mcuRows = (height + 8 * maxV - 1) / (8 * maxV);
    qint64 coefficients = 0;
    qint64 rows = 0;
    for (const JpegFrame::Component& c : frame.components) {
        // 64 coefficients of 2 bytes a block; a row of blocks twice over for the decoder's
        // context and its output.
        coefficients += mcuColumns * c.h * mcuRows * c.v * 128;
        rows += mcuColumns * c.h * 8 * c.v * 8 * 2 * 2;
    }
    const int reduction = JpegReduction(int(side), size);
    const qint64 reduced = (side + reduction - 1) / reduction;
    // The reduced square and its upright copy, and one reduced row of the whole width.
    const qint64 output = 2 * reduced * reduced * 4 + width * 4;
    return (frame.multiScan ? coefficients : 0) + rows + output + finishing;
}

// Decoding waits for its memory here; a picture's whole need is taken at once, so two decoders
// never hold half of what each needs.
PictureMemoryBudget& Budget()
{
    static PictureMemoryBudget budget(PictureReader::MemoryBudget);
    return budget;
}

// The square around the centre to decode. A side reduced by the JPEG decoder starts and ends
// on a multiple of 8, where it reduces fastest; the few pixels lost do not show.
QRect CentreSquare(QSize stored, int size)
{
    int side = std::min(stored.width(), stored.height());
    int x = (stored.width() - side) / 2;
    int y = (stored.height() - side) / 2;
    if (side >= 2 * size && side >= 8) {
        side -= side % 8;
        x -= x % 8;
        y -= y % 8;
    }
    return QRect(x, y, side, side);
}

// The picture turned upright as Qt's reader turns what it decodes.
QImage Upright(QImage picture, QImageIOHandler::Transformations turn)
{
    picture = std::move(picture).mirrored(turn & QImageIOHandler::TransformationMirror,
                                          turn & QImageIOHandler::TransformationFlip);
    if (turn & QImageIOHandler::TransformationRotate90)
        picture = picture.transformed(QTransform().rotate(90));
    return picture;
}

} // namespace

PictureReader::Result PictureReader::Read(const QString& file, int size)
{
    QFile device;
    if (const QString reason = OpenRegular(file, device); !reason.isEmpty())
        return Refused(reason);
    return Read(device, QFileInfo(file).suffix().toLower().toLatin1(), size);
}

PictureReader::Result PictureReader::Read(QIODevice& source, const QByteArray& formatHint, int size)
{
    const QString notAPicture = QCoreApplication::translate(
        "PictureReader", "nejde o obrázek v žádném formátu, který program umí číst");
    const QString damaged =
        QCoreApplication::translate("PictureReader", "obrázek je poškozený nebo neúplný");
    WatchedDevice device(source);
    if (source.isSequential() || !device.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Refused(notAPicture);
    // The format is known by the content, so a misnamed file is measured by what it is.
    QByteArray format = QImageReader::imageFormat(&device);
    if (format.isEmpty())
        format = formatHint;
    QImageReader reader(&device, format);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return Refused(notAPicture);
    const QSize stored = reader.size();
    if (stored.isEmpty())
        return Refused(damaged);

    const qint64 need = MemoryNeeded(device, format, stored, reader.imageFormat(), size);
    if (need < 0 || need > MemoryBudget)
        return Refused(
            QCoreApplication::translate("PictureReader", "obrázek je příliš velký (%1 × %2 bodů)")
                .arg(stored.width())
                .arg(stored.height()));
    if (format == "jpeg") {
        const qint64 maxScans =
            MaxScanPixels / std::max<qint64>(qint64(stored.width()) * stored.height(), 1'000'000);
        const qint64 position = device.pos();
        const qint64 scans = JpegScans(device, maxScans);
        device.seek(position);
        if (scans > maxScans)
            return Refused(QCoreApplication::translate(
                               "PictureReader", "obrázek je příliš složitý: má víc než %1 průchodů")
                               .arg(maxScans));
    }
    const QString cutOff = QCoreApplication::translate(
        "PictureReader", "soubor je neúplný: data obrázku končí dřív, než má obrázek konec");
    if (format == "bmp" && BmpDataEnd(device) > device.size())
        return Refused(cutOff);

    const PictureMemoryBudget::Lease share = Budget().Acquire(need);
    const QRect square = CentreSquare(stored, size);
    if (format == "jpeg") {
        const QImageIOHandler::Transformations turn = reader.transformation();
        device.Forget();
        if (const std::optional<QImage> decoded = JpegSquare::Decode(device, square, size)) {
            if (device.AskedPastEnd())
                return Refused(cutOff);
            if (decoded->isNull())
                return Refused(damaged);
            // At the card's size it is already what Square would make of it.
            const QImage upright = Upright(*decoded, turn);
            return {upright.width() == size ? upright : Square(upright, size), {}};
        }
    }
    reader.setClipRect(square);
    if (square.width() > size)
        reader.setScaledSize(QSize(size, size));
    device.Forget();
    const QImage picture = reader.read();
    if (device.AskedPastEnd() && (format == "jpeg" || format == "gif" || format == "bmp"))
        return Refused(cutOff);
    if (picture.isNull())
        return Refused(damaged);
    return {Square(picture, size), {}};
}

QImage PictureReader::Square(const QImage& picture, int size)
{
    // Already such a square, as a freshly made picture: what follows would copy it unchanged.
    const QImage fresh(1, 1, QImage::Format_RGB888);
    if (picture.size() == QSize(size, size) && picture.format() == QImage::Format_RGB888 &&
        picture.devicePixelRatio() == fresh.devicePixelRatio() &&
        picture.dotsPerMeterX() == fresh.dotsPerMeterX() &&
        picture.dotsPerMeterY() == fresh.dotsPerMeterY() && !picture.colorSpace().isValid())
        return picture;
    // Decoders hand over unusual formats on damaged files, which Qt's smooth scaling mishandles.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const int side = std::min(source.width(), source.height());
    const QImage square =
        source.width() == source.height()
            ? source
            : source.copy((source.width() - side) / 2, (source.height() - side) / 2, side, side);
    // A bitmap keeps no transparency: transparent parts become white, as on a card.
    QImage opaque(size, size, QImage::Format_RGB888);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(
        QRect(0, 0, size, size),
        side == size ? square
                     : square.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.end();
    return opaque;
}
