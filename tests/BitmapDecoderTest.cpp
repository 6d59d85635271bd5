// SPDX-License-Identifier: MIT
#include "bitmaps/BitmapDecoder.h"
#include "bitmaps/BmpReader.h"
#include "bitmaps/PictureMemoryBudget.h"
#include "support/QtPrinters.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStringList>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

namespace {

const QSize Unbounded(1 << 20, 1 << 20);

const QDir Corpus(QStringLiteral(KARTIX_SOURCE_DIR "/tests/fuzz/bmp-corpus"));
// A run-length bitmap that skips pixels with a jump and by ending early.
const QString SkippingSeed = QStringLiteral("rle8-mixed.bmp");

QByteArray Seed(const QString& name)
{
    QFile file(Corpus.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

BitmapDecoder::Status Decode(BitmapDecoder& decoder, QByteArray bytes, QSize bound = Unbounded)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return decoder.Read(buffer, bound);
}

QImage QtDecoded(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "bmp");
    return reader.read();
}

void ExpectSamePixels(const QImage& actual, const QImage& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

// A run-length bitmap of the given size whose stream ends at once: a few bytes that would make
// a decoder holding the whole picture allocate all of it.
QByteArray RunLengthBomb(int width, int height)
{
    QByteArray bytes(14 + 40 + 8 + 2, '\0');
    const auto put = [&](int offset, quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[offset + i] = static_cast<char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, static_cast<quint32>(bytes.size()), 4);
    put(10, 14 + 40 + 8, 4);
    put(14, 40, 4);
    put(18, static_cast<quint32>(width), 4);
    put(22, static_cast<quint32>(height), 4);
    put(26, 1, 2);
    put(28, 8, 2);
    put(30, 1, 4); // run-length encoded, 8 bits
    put(46, 2, 4); // two colours
    put(58, 0xFFFFFF, 4);
    put(62, 0x0100, 2); // the end of the picture
    return bytes;
}

} // namespace

TEST(BitmapDecoder, KindsLeftToQtAreReadAsQtReadsThemWithinTheBudgetAndGiveItBack)
{
    // The bitmaps of the reader's fuzzing that it leaves to Qt's decoder.
    const QStringList seeds = Corpus.entryList({QStringLiteral("*-qt.bmp")}, QDir::Files);
    ASSERT_GE(seeds.size(), 2);
    for (const QString& name : seeds) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = Seed(name);
        PictureMemoryBudget budget(1 << 20);
        BitmapDecoder decoder(budget);
        ASSERT_EQ(Decode(decoder, bytes), BitmapDecoder::Status::Read);
        ExpectSamePixels(decoder.Picture(), QtDecoded(bytes));
        EXPECT_GT(budget.Peak(), 0);
        EXPECT_EQ(budget.InUse(), 0);

        PictureMemoryBudget tiny(8);
        BitmapDecoder refused(tiny);
        EXPECT_EQ(Decode(refused, bytes), BitmapDecoder::Status::TooLarge);
        EXPECT_TRUE(refused.Picture().isNull());
    }
}

TEST(BitmapDecoder, PixelsARunLengthStreamSkipsHaveThePalettesFirstColour)
{
    // The stream fills the bottom two rows, jumps a row and a pixel, gives two pixels of colour 3
    // and ends.
    const QByteArray bytes = Seed(SkippingSeed);
    const auto colour = [&](int index) {
        const auto entry = reinterpret_cast<const uchar*>(bytes.constData()) + 14 + 40 + 4 * index;
        return qRgb(entry[2], entry[1], entry[0]);
    };
    PictureMemoryBudget budget(1 << 20);
    BitmapDecoder decoder(budget);
    ASSERT_EQ(Decode(decoder, bytes), BitmapDecoder::Status::Read);
    const QImage picture = decoder.Picture();
    ASSERT_EQ(picture.size(), QSize(5, 5));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool given = y == 1 && (x == 1 || x == 2);
            EXPECT_EQ(picture.pixel(x, y), colour(given ? 3 : 0)) << x << "," << y;
        }
}

TEST(BitmapDecoder, ASmallRunLengthFileDeclaringAHugePictureIsReadAtTheCardsSizeAlone)
{
    // Up to the largest size the header can declare, read without the budget of Qt's decoder:
    // only the reduced picture is made, and the rows the stream never reaches cost no time.
    for (const QSize declared :
         {QSize(5792, 5792), QSize(300, 200), QSize(INT_MAX, INT_MAX), QSize(INT_MAX, 1)}) {
        SCOPED_TRACE(std::to_string(declared.width()) + " x " + std::to_string(declared.height()));
        PictureMemoryBudget budget(1 << 20);
        BitmapDecoder decoder(budget);
        ASSERT_EQ(
            Decode(decoder, RunLengthBomb(declared.width(), declared.height()), QSize(512, 512)),
            BitmapDecoder::Status::Read);
        const QImage picture = decoder.Picture();
        EXPECT_EQ(picture.size(), BmpReader::ReducedSize(declared, QSize(512, 512)));
        EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() - 1), qRgb(0, 0, 0));
        EXPECT_EQ(budget.Peak(), 0);
    }
}

TEST(BitmapDecoder, LoadersOnSeveralThreadsShareOneBudget)
{
    // A kind left to Qt's decoder, 3 x 2 pixels, at most two at once.
    const QByteArray bitmap = Seed(QStringLiteral("32bit-bitfields-10bit-qt.bmp"));
    PictureMemoryBudget budget(2 * 4 * 3 * 2);
    std::vector<std::thread> loaders;
    std::vector<BitmapDecoder::Status> results(8, BitmapDecoder::Status::Undecodable);
    for (std::size_t i = 0; i < results.size(); ++i)
        loaders.emplace_back([&, i] {
            BitmapDecoder decoder(budget);
            results[i] = Decode(decoder, bitmap);
        });
    for (std::thread& loader : loaders)
        loader.join();
    for (const BitmapDecoder::Status result : results)
        EXPECT_EQ(result, BitmapDecoder::Status::Read);
    EXPECT_GT(budget.Peak(), 0);
    EXPECT_LE(budget.Peak(), budget.Total());
    EXPECT_EQ(budget.InUse(), 0);
}
