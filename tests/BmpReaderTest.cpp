// SPDX-License-Identifier: MIT
#include "bitmaps/BmpReader.h"
#include "support/QtPrinters.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>
#include <string>

namespace {

// A bound of 1048576 pixels each way; since reading never enlarges, a picture within it keeps its
// own size.
const QSize Unbounded(1 << 20, 1 << 20);

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // ASSERT_TRUE would need a function that returns nothing, so a file that cannot be opened is
    // recorded as a failure and the test goes on with empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The seeds of the reader's fuzzing: one bitmap of every kind it reads, and some ("*-qt.bmp")
// that it leaves to Qt's decoder.
QStringList Seeds()
{
    const QDir corpus(QStringLiteral(KARTIX_SOURCE_DIR "/tests/fuzz/bmp-corpus"));
    QStringList paths;
    // entryList gives bare names, so filePath puts the directory back in front. A directory that
    // does not exist gives an empty list and no error, which the caller has to check.
    for (const QString& name : corpus.entryList({QStringLiteral("*.bmp")}, QDir::Files))
        paths << corpus.filePath(name);
    return paths;
}

// The bytes are taken by value because QBuffer wants an array it may change. The buffer ends with
// the call while the reader belongs to the caller, who can ask it for the picture afterwards.
BmpReader::Status Read(BmpReader& reader, QByteArray bytes, QSize bound = Unbounded)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return reader.Read(buffer, bound);
}

QByteArray Bitmap(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "BMP"));
    return bytes;
}

// Read by Qt's decoder into a picture of the first colour, as the game hands it.
QImage QtDecoded(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "bmp");
    // The image gets the size and format the decoder announces, so that it can decode into this
    // memory. The value filled in then shows through wherever a run-length stream jumps over
    // pixels.
    QImage image(reader.size(), reader.imageFormat());
    image.fill(0);
    EXPECT_TRUE(reader.read(&image));
    // One common format lets pictures of different depths be compared pixel by pixel, alpha
    // included.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Stops at the first pixel whose alpha is below 255; a picture without pixels counts as opaque.
bool Opaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

} // namespace

TEST(BmpReader, GivesTheSamePixelsAsQtsDecoderAtFullSizeAndLeavesTheOtherKindsToIt)
{
    const QStringList seeds = Seeds();
    // An empty or misplaced corpus would let the loop below pass without testing anything.
    ASSERT_GE(seeds.size(), 28);
    for (const QString& path : seeds) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray bytes = ReadFile(path);
        BmpReader reader;
        const BmpReader::Status status = Read(reader, bytes);
        if (path.endsWith(QStringLiteral("-qt.bmp"))) {
            EXPECT_EQ(status, BmpReader::Status::NotOurs);
            continue;
        }
        // Fatal, because the comparisons that follow need a picture.
        ASSERT_EQ(status, BmpReader::Status::Read);
        const QImage expected = QtDecoded(bytes);
        const QImage actual = reader.Picture().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(actual.size(), expected.size());
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << x << "," << y;

        // Reduced, every kind gives what the same picture gives as a 24-bit bitmap.
        if (!Opaque(expected))
            continue;
        // RGB888 has no alpha, so just opaque pictures come this far. The reference is built from
        // the pixels Qt decoded, so the reduced result must not depend on the depth or compression
        // of the seed.
        const QSize bound(3, 2);
        BmpReader plain;
        ASSERT_EQ(Read(plain, Bitmap(expected.convertToFormat(QImage::Format_RGB888)), bound),
                  BmpReader::Status::Read);
        // The same reader is used a second time, so its reduced picture has to replace the
        // full-size one.
        ASSERT_EQ(Read(reader, bytes, bound), BmpReader::Status::Read);
        // Images of different formats never compare equal, hence the conversion on both sides.
        EXPECT_EQ(reader.Picture().convertToFormat(QImage::Format_RGB32),
                  plain.Picture().convertToFormat(QImage::Format_RGB32));
    }
}

TEST(BmpReader, ReducesToTheBoundByAveragingTheAreaOfEachPixel)
{
    // Columns of alternating black and white over a red top half and a blue bottom half.
    QImage image(8, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y,
                           x % 2   ? qRgb(255, 255, 255)
                           : y < 2 ? qRgb(255, 0, 0)
                                   : qRgb(0, 0, 255));
    // The same picture from three image formats must give the same averages. For the one with a
    // palette this means averaging colours and not their indices.
    for (const QImage& kind : {image.convertToFormat(QImage::Format_RGB888), image,
                               image.convertToFormat(QImage::Format_Indexed8)}) {
        SCOPED_TRACE(kind.format());
        BmpReader reader;
        ASSERT_EQ(Read(reader, Bitmap(kind), QSize(4, 4)), BmpReader::Status::Read);
        const QImage reduced = reader.Picture();
        // The width decides: 8 to 4 halves both sides, so 4 rows become 2 and each new pixel
        // covers 2 x 2 old ones.
        ASSERT_EQ(reduced.size(), QSize(4, 2));
        for (int x = 0; x < 4; ++x) {
            // Two red and two white pixels: red stays 255, while green and blue are (0 + 255) / 2
            // = 127.5, rounded up to 128.
            EXPECT_EQ(reduced.pixel(x, 0), qRgb(255, 128, 128)) << x;
            EXPECT_EQ(reduced.pixel(x, 1), qRgb(128, 128, 255)) << x;
        }
    }
}

TEST(BmpReader, KeepsTheAspectWhenReducingAndNeverEnlarges)
{
    struct Case {
        QSize size;
        QSize bound;
        QSize reduced;
    };
    // The side that is tighter gives the scale: 3000 x 4000 into 960 x 540 is scaled by 540 /
    // 4000, so the width is 405. A side never falls to 0: 10 x 512 / 100000 is about 0.05 and
    // becomes 1. In the last case 512 x 512 / 513 is about 511.002, which gives 511.
    for (const Case& c :
         {Case{{4000, 3000}, {512, 512}, {512, 384}}, Case{{3000, 4000}, {960, 540}, {405, 540}},
          Case{{100000, 10}, {512, 512}, {512, 1}}, Case{{128, 128}, {512, 512}, {128, 128}},
          Case{{512, 513}, {512, 512}, {511, 512}}})
        EXPECT_EQ(BmpReader::ReducedSize(c.size, c.bound), c.reduced)
            << c.size.width() << " x " << c.size.height();

    QImage wide(300, 7, QImage::Format_RGB888);
    wide.fill(Qt::darkGreen);
    BmpReader reader;
    ASSERT_EQ(Read(reader, Bitmap(wide), QSize(30, 30)), BmpReader::Status::Read);
    // Scaled by 30 / 300 the 7 rows would be 0.7 of a row, and one is kept.
    EXPECT_EQ(reader.Picture().size(), QSize(30, 1));
    // The last column of an even colour: an average that took in anything outside the picture
    // would change it.
    EXPECT_EQ(reader.Picture().pixel(29, 0), QColor(Qt::darkGreen).rgb());
}

TEST(BmpReader, FileShorterThanItsHeaderSaysIsTruncated)
{
    const QDir corpus(QStringLiteral(KARTIX_SOURCE_DIR "/tests/fuzz/bmp-corpus"));
    // Takes bytes off the end of a fresh copy of the seed. With the last argument false it also
    // clears bytes 34 to 37, where the header gives the size of the compressed pixels.
    const auto cut = [&](const char* seed, int bytesCut, bool sizeOfPixelsGiven = true) {
        QByteArray bytes = ReadFile(corpus.filePath(QString::fromLatin1(seed)));
        bytes.chop(bytesCut);
        // Without the size of the compressed pixels, only their stream tells where it ends.
        if (!sizeOfPixelsGiven)
            bytes.replace(34, 4, QByteArray(4, '\0'));
        return bytes;
    };
    struct Case {
        const char* seed;
        int cut; // bytes cut off the end
        bool sizeOfPixelsGiven = true;
    };
    // The last row without its padding, the whole pixel array, the palette, the masks, the
    // 3-byte palette of the OS/2 header; run-length streams that stop in a row, in a run given
    // pixel by pixel, in a jump and after one; and a kind left to Qt's decoder.
    for (const Case& c : {Case{"24bit.bmp", 3},
                          Case{"24bit-larger.bmp", 2000},
                          Case{"1bit-topdown.bmp", 1},
                          Case{"8bit.bmp", 20 + 30},
                          Case{"4bit.bmp", 16 + 20},
                          Case{"32bit-bitfields.bmp", 36 + 4},
                          Case{"32bit-v4-alpha.bmp", 36 + 1},
                          Case{"16bit-565.bmp", 1},
                          Case{"16bit-555.bmp", 3 * 12},
                          Case{"16bit-444.bmp", 3 * 12 + 14},
                          Case{"24bit-core.bmp", 8},
                          Case{"8bit-core.bmp", 1},
                          Case{"8bit-core.bmp", 12 + 3},
                          Case{"4bit-core.bmp", 3 * 4 + 1},
                          Case{"rle8.bmp", 1},
                          Case{"rle8.bmp", 3, false},
                          Case{"rle4.bmp", 6, false},
                          Case{"rle4-absolute.bmp", 1, false},
                          Case{"rle4-absolute.bmp", 11, false},
                          Case{"rle4-absolute.bmp", 15, false},
                          Case{"rle8-mixed.bmp", 9, false},
                          Case{"rle8-mixed.bmp", 4, false},
                          Case{"rle8-topdown.bmp", 5, false},
                          Case{"32bit-bitfields-10bit-qt.bmp", 1}}) {
        // Some seeds come several times, so the trace needs the cut as well as the name.
        SCOPED_TRACE(std::string(c.seed) + " cut by " + std::to_string(c.cut));
        BmpReader reader;
        // The length is checked even for a kind left to Qt: the last seed gives NotOurs when
        // whole, but Truncated when one byte short.
        EXPECT_EQ(Read(reader, cut(c.seed, c.cut, c.sizeOfPixelsGiven)),
                  BmpReader::Status::Truncated);
        // A failed read must not leave a partly filled picture behind.
        EXPECT_TRUE(reader.Picture().isNull());
    }

    // A stream whose every row has ended is whole without its end marker.
    BmpReader reader;
    // One byte more makes it truncated, as the cut of 3 in the table shows; with the size left in
    // the header a cut of 1 is already enough.
    EXPECT_EQ(Read(reader, cut("rle8.bmp", 2, false)), BmpReader::Status::Read);
}

TEST(BmpReader, HeadersThatDoNotAddUpAreNeverReadAsPixels)
{
    // Overwrites four bytes of a seed's header with one value; the other bytes stay as they were.
    const auto patched = [&](int offset, quint32 value, const char* seed = "24bit.bmp") {
        QByteArray bytes = ReadFile(QStringLiteral(KARTIX_SOURCE_DIR "/tests/fuzz/bmp-corpus/") +
                                    QString::fromLatin1(seed));
        // Lowest byte first, as the format stores numbers: 1000 is written as E8 03 00 00.
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<char>(value >> (8 * i));
        return bytes;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        BmpReader::Status status;
    };
    // Truncated is expected where the header asks for more bytes than there are, NotOurs where its
    // fields contradict each other. The height 0x80000000 is -2147483648, which has no positive
    // counterpart in an int. Patching 16 bits at offset 28 also writes two zero bytes into the
    // compression field that follows; its rows need no more bytes than those of 24 bits, so the
    // seed is still long enough.
    for (const Case& c :
         {Case{"huge width", patched(18, 0x7FFFFFFF), BmpReader::Status::Truncated},
          Case{"huge height", patched(22, 0x7FFFFFFF), BmpReader::Status::Truncated},
          Case{"height of int min", patched(22, 0x80000000), BmpReader::Status::NotOurs},
          Case{"negative width", patched(18, 0xFFFFFFFF), BmpReader::Status::NotOurs},
          Case{"pixels beyond the end", patched(10, 0xFFFFFFF0), BmpReader::Status::Truncated},
          Case{"pixels inside the header", patched(10, 20), BmpReader::Status::NotOurs},
          Case{"header larger than the file", patched(14, 124), BmpReader::Status::Truncated},
          Case{"unknown header", patched(14, 200), BmpReader::Status::NotOurs},
          Case{"OS/2 2 header, pixels after it", patched(14, 64), BmpReader::Status::Truncated},
          Case{"16 bits", patched(28, 16), BmpReader::Status::Read},
          Case{"run-length 8 with 24 bits", patched(30, 1), BmpReader::Status::NotOurs},
          Case{"16 bits, a mask beyond them", patched(54, 0xFFFFFFFF, "16bit-565.bmp"),
               BmpReader::Status::NotOurs},
          Case{"run-length, more data declared than there is", patched(34, 1000, "rle8.bmp"),
               BmpReader::Status::Truncated},
          Case{"no bitmap", QByteArray("PK\3\4 not a bitmap at all"), BmpReader::Status::NotOurs},
          Case{"empty", QByteArray(), BmpReader::Status::NotOurs}}) {
        BmpReader reader;
        EXPECT_EQ(Read(reader, c.bytes), c.status) << c.what;
    }
}
