// SPDX-License-Identifier: MIT
#include "sets/WordPicture.h"
#include "sets/CardPicture.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

namespace {

// The box around the grey to black pixels: the letters, even where they are small and
// smoothed, and not the blue frame or the light card.
QRect InkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() < 200 && colour.blue() - colour.red() < 40)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

// Long names wrap between their words or shrink, and no letter ever touches the frame.
TEST(WordPicture, EveryNameFitsInsideTheFrameAtEverySize)
{
    const QString words[] = {QStringLiteral("pes"), QString::fromUtf8("mořská panna"),
                             QString::fromUtf8("nejkrásnějšímu"), QStringLiteral("W")};
    for (const int side : {24, 61, 150, 512}) {
        for (const QString& word : words) {
            SCOPED_TRACE(word.toStdString() + " " + std::to_string(side));
            const QImage image = WordPicture::Draw(word, side);
            ASSERT_EQ(image.size(), QSize(side, side));
            const QRect ink = InkOf(image);
            ASSERT_FALSE(ink.isEmpty()) << "the word is drawn";
            const int frame = WordPicture::FrameWidth(side);
            EXPECT_TRUE(QRect(frame, frame, side - 2 * frame, side - 2 * frame).contains(ink))
                << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
        }
    }
}

TEST(WordPicture, ShortWordsAreWrittenLargerThanLongOnesAndGrowWithTheCard)
{
    const int shortWord = WordPicture::FittedPixelSize(QStringLiteral("pes"), 300);
    const int longWord = WordPicture::FittedPixelSize(QString::fromUtf8("nejkrásnějšímu"), 300);
    EXPECT_GT(shortWord, longWord);
    EXPECT_GE(shortWord, 300 / 4) << "a short name fills a good part of the card";
    EXPECT_GT(WordPicture::FittedPixelSize(QStringLiteral("pes"), 600), shortWord);
}

// The word is drawn at the pixels the screen has, not scaled up from a small picture.
TEST(WordPicture, CardShowsTheWordDrawnForTheSizeAndPixelRatioAsked)
{
    const CardPicture word = CardPicture::Word(QString::fromUtf8("liška"));
    EXPECT_FALSE(word.IsNull());
    EXPECT_EQ(word.WordShown(), QString::fromUtf8("liška"));
    EXPECT_EQ(word.SourceSize().width(), word.SourceSize().height());
    const QPixmap sharp = word.Scaled(QSize(100, 120), 2);
    EXPECT_EQ(sharp.size(), QSize(200, 200));
    EXPECT_EQ(sharp.devicePixelRatio(), 2);
    EXPECT_EQ(sharp.toImage(), WordPicture::Draw(QString::fromUtf8("liška"), 200));
    EXPECT_TRUE(CardPicture::Word(QString()).IsNull());
}
