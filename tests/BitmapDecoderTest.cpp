// SPDX-License-Identifier: MIT
#include "picturesets/BitmapDecoder.h"
#include "picturesets/PictureMemoryBudget.h"
#include "support/QtPrinters.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStringList>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

const QSize Unbounded(1 << 20, 1 << 20);

const QDir Corpus(QStringLiteral(KARTIX_SOURCE_DIR "/tests/fuzz/bmp-corpus"));
// A run-length bitmap that skips pixels with a jump and by ending early.
const QString SkippingSeed = QStringLiteral("rle8-mixed-qt.bmp");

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

// A run-length bitmap of the given size whose stream ends at once: a few bytes that ask Qt's
// decoder for the whole picture.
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
    ASSERT_GE(seeds.size(), 7);
    for (const QString& name : seeds) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = Seed(name);
        PictureMemoryBudget budget(1 << 20);
        BitmapDecoder decoder(budget);
        ASSERT_EQ(Decode(decoder, bytes), BitmapDecoder::Status::Read);
        if (name != SkippingSeed)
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
    // Qt's decoder leaves them as it finds the memory. The stream fills the bottom two rows,
    // jumps a row and a pixel, gives two pixels of colour 3 and ends.
    PictureMemoryBudget budget(1 << 20);
    BitmapDecoder decoder(budget);
    ASSERT_EQ(Decode(decoder, Seed(SkippingSeed)), BitmapDecoder::Status::Read);
    const QImage picture = decoder.Picture();
    ASSERT_EQ(picture.size(), QSize(5, 5));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool given = y == 1 && (x == 1 || x == 2);
            EXPECT_EQ(picture.pixel(x, y), picture.color(given ? 3 : 0)) << x << "," << y;
        }
}

TEST(BitmapDecoder, ASmallFileDeclaringAHugePictureIsRefusedBeforeQtHoldsIt)
{
    // Just under what Qt's decoder allocates at all: it would hold 128 MiB to reduce it.
    BitmapDecoder decoder(PictureMemoryBudget::Shared());
    EXPECT_EQ(Decode(decoder, RunLengthBomb(5792, 5792), QSize(512, 512)),
              BitmapDecoder::Status::TooLarge);
    EXPECT_EQ(PictureMemoryBudget::Shared().InUse(), 0);

    PictureMemoryBudget budget(1 << 20);
    BitmapDecoder small(budget);
    ASSERT_EQ(Decode(small, RunLengthBomb(300, 200), QSize(30, 30)), BitmapDecoder::Status::Read);
    EXPECT_EQ(small.Picture().size(), QSize(30, 20));
}

TEST(BitmapDecoder, LoadersOnSeveralThreadsShareOneBudget)
{
    const QByteArray bomb = RunLengthBomb(100, 100);
    PictureMemoryBudget budget(2 * 4 * (2 * 100 * 100 + 10 * 10));
    std::vector<std::thread> loaders;
    std::vector<BitmapDecoder::Status> results(8, BitmapDecoder::Status::Undecodable);
    for (std::size_t i = 0; i < results.size(); ++i)
        loaders.emplace_back([&, i] {
            BitmapDecoder decoder(budget);
            results[i] = Decode(decoder, bomb, QSize(10, 10));
        });
    for (std::thread& loader : loaders)
        loader.join();
    for (const BitmapDecoder::Status result : results)
        EXPECT_EQ(result, BitmapDecoder::Status::Read);
    EXPECT_GT(budget.Peak(), 0);
    EXPECT_LE(budget.Peak(), budget.Total());
    EXPECT_EQ(budget.InUse(), 0);
}
