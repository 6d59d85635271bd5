// SPDX-License-Identifier: MIT
#include "CardBack.h"
#include "MakeSetCommand.h"
#include "MakeSetWindow.h"
#include "SetMaker.h"
#include "SetPictures.h"
#include "core/Cp1250.h"
#include "core/KartixError.h"
#include "picturesets/PictureSet.h"
#include "players/IntList.h"
#include "support/Fakes.h"
#include "support/QtPrinters.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

const QString SetName = QStringLiteral("Dovolená 2026");

// Picture k of a test folder has its own colour, so a face can be traced to its file.
QColor ColourOf(int k)
{
    return QColor(QColor::fromHsv(k * 10 % 360, 255, 255).rgb());
}

QImage Plain(QColor colour, int width = 40, int height = 30)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Writes foto1.png .. fotoN.png; their numbers sort differently by text and by number.
void WritePictures(const QString& folder, int count)
{
    QDir().mkpath(folder);
    for (int k = 1; k <= count; ++k)
        ASSERT_TRUE(
            Plain(ColourOf(k)).save(QDir(folder).filePath(QStringLiteral("foto%1.png").arg(k))));
}

QByteArray JpegBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

// A phone camera stores the picture as the sensor saw it and says in an EXIF APP1 segment how
// to turn it upright; this adds such a segment with one tag, Orientation.
QByteArray WithExifOrientation(const QByteArray& jpeg, quint16 orientation)
{
    QByteArray tiff("MM\0\x2A\0\0\0\x08", 8);          // big-endian, first IFD at 8
    tiff += QByteArray("\0\x01", 2);                   // one entry
    tiff += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8); // Orientation, SHORT, one value
    tiff += char(orientation >> 8);
    tiff += char(orientation & 0xff);
    tiff += QByteArray(2 + 4, '\0'); // padding, no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = static_cast<int>(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xff);
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

QStringList NamesListed(const QString& setsFolder)
{
    TIntList folders;
    ScanSetFolders(setsFolder + u'/', folders);
    QStringList names;
    for (const PictureSetEntry& entry : ReadSetNames(folders))
        names << entry.name;
    return names;
}

QStringList AllEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class MakeSet : public ::testing::Test {
protected:
    MakeSet() { paths_.dataFolder = root_.filePath(QStringLiteral("data")); }

    QString Pictures() const { return root_.filePath(QStringLiteral("fotky")); }
    QString SetsFolder() const { return root_.filePath(QStringLiteral("data/Kartix/sets")); }

    struct Run {
        int code;
        QString out;
        QString err;
    };
    Run Command(const QStringList& arguments) const
    {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int code = RunMakeSetCommand(arguments, paths_, outStream, errStream);
        outStream.flush();
        errStream.flush();
        return {code, out, err};
    }

    QTemporaryDir root_;
    FixedAppPaths paths_;
};

TEST_F(MakeSet, CommandMakesASetOfTheFirst32InNameOrderThatTheGameListsAndLoads)
{
    WritePictures(Pictures(), 33);
    const Run run = Command({QStringLiteral("--name"), SetName, Pictures()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();

    const QString folder = QDir(SetsFolder()).filePath(QStringLiteral("dovolena-2026"));
    EXPECT_TRUE(run.out.contains(QDir::toNativeSeparators(folder)));
    EXPECT_TRUE(run.out.contains(QStringLiteral("příštím spuštění")));
    EXPECT_EQ(AllEntries(SetsFolder()), QStringList{QStringLiteral("dovolena-2026")});
    EXPECT_EQ(NamesListed(SetsFolder()), QStringList{SetName});

    QFile ini(QDir(folder).filePath(QStringLiteral("set.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains(EncodeCp1250(QStringLiteral("Name=") + SetName)));

    TPictureSet set;
    set.LoadFromFolder(folder);
    EXPECT_EQ(set.Count(), TPictureSet::PictureCount);
    for (int number = 0; number <= 32; ++number) {
        const QString path = QDir(folder).filePath(QStringLiteral("%1.bmp").arg(number));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(30);
        EXPECT_EQ(header[28], 24) << "bits per pixel of " << number;
        const QImage picture(path);
        EXPECT_EQ(picture.size(), QSize(512, 512));
        if (number > 0) { // foto2 is face 2 (not foto10), foto33 is left out
            EXPECT_EQ(picture.pixelColor(256, 256), ColourOf(number)) << "face " << number;
        }
    }
    EXPECT_EQ(QImage(QDir(folder).filePath(QStringLiteral("0.bmp"))),
              GeneratedCardBack(512).convertToFormat(QImage::Format_RGB32));
}

TEST_F(MakeSet, CommandRefusesBadInputWithExitCodeOneAMessageAndNothingWritten)
{
    WritePictures(Pictures(), 32);
    const QString few = root_.filePath(QStringLiteral("few"));
    WritePictures(few, 5);
    const QString missing = root_.filePath(QStringLiteral("nic"));
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{QStringLiteral("--name"), SetName}, QStringLiteral("Chybí obrázky")},
        {{Pictures()}, QStringLiteral("Chybí název sady")},
        {{QStringLiteral("--bogus"), Pictures()}, QStringLiteral("Neznámá volba „--bogus“")},
        {{Pictures(), QStringLiteral("--name")},
         QStringLiteral("Za volbou „--name“ chybí hodnota")},
        {{QStringLiteral("--name"), SetName, missing},
         QStringLiteral("„%1“ neexistuje").arg(missing)},
        {{QStringLiteral("--name"), SetName, few},
         QStringLiteral("Nalezeno použitelných obrázků: 5. Sada jich potřebuje 32.")},
        {{QStringLiteral("--name=Отпуск"), Pictures()},
         QStringLiteral("obsahuje znaky, které hra neumí uložit: Отпуск")},
        {{QStringLiteral("--name"), QStringLiteral("Léto 😀"), Pictures()},
         QStringLiteral("neumí uložit: 😀")},
        {{QStringLiteral("--name"), QStringLiteral(" Léto"), Pictures()},
         QStringLiteral("nelze použít")},
        {{QStringLiteral("--name"), QStringLiteral("{---}"), Pictures()},
         QStringLiteral("nelze použít")},
        {{QStringLiteral("--name"), SetName, QStringLiteral("--back"), missing, Pictures()},
         QStringLiteral("Obrázek rubu")},
    };
    for (const auto& c : cases) {
        const Run run = Command(c.arguments);
        EXPECT_EQ(run.code, 1) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(AllEntries(SetsFolder()).isEmpty()) << c.arguments.join(u' ').toStdString();
    }
}

TEST_F(MakeSet, UnreadableFilesAreNamedWhenTooFewPicturesRemainAndSkippedOtherwise)
{
    WritePictures(Pictures(), 31);
    const QString broken = QDir(Pictures()).filePath(QStringLiteral("a-broken.jpg"));
    WriteFile(broken, "not a picture");
    const QString cut = QDir(Pictures()).filePath(QStringLiteral("b-cut.png"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Plain(Qt::red).save(&buffer, "PNG");
    WriteFile(cut, png.left(png.size() / 2));
    WriteFile(QDir(Pictures()).filePath(QStringLiteral("notes.txt")), "not listed");

    Run run = Command({QStringLiteral("--name"), SetName, Pictures()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("použitelných obrázků: 31. Sada jich potřebuje 32")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(broken)));
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(cut)));
    EXPECT_FALSE(run.err.contains(QStringLiteral("notes.txt")));

    ASSERT_TRUE(Plain(ColourOf(32)).save(QDir(Pictures()).filePath(QStringLiteral("foto32.png"))));
    run = Command({QStringLiteral("--name"), SetName, Pictures()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QImage face1(QDir(SetsFolder()).filePath(QStringLiteral("dovolena-2026/1.bmp")));
    EXPECT_EQ(face1.pixelColor(256, 256), ColourOf(1));
}

TEST_F(MakeSet, PhotoTurnedByItsExifOrientationStandsUpright)
{
    // Stored landscape, red above blue; orientation 6 turns it a quarter clockwise, so upright
    // the blue half is on the left and the red half on the right.
    QImage stored(60, 30, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 60; ++x)
            stored.setPixelColor(x, y, Qt::red);
    WritePictures(Pictures(), 31);
    WriteFile(QDir(Pictures()).filePath(QStringLiteral("foto0.jpg")),
              WithExifOrientation(JpegBytes(stored), 6));

    const Run run = Command({QStringLiteral("--name"), SetName, Pictures()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QImage face(QDir(SetsFolder()).filePath(QStringLiteral("dovolena-2026/1.bmp")));
    const QColor left = face.pixelColor(100, 256);
    const QColor right = face.pixelColor(412, 256);
    EXPECT_TRUE(left.blue() > 200 && left.red() < 60) << left.name().toStdString();
    EXPECT_TRUE(right.red() > 200 && right.blue() < 60) << right.name().toStdString();
}

TEST_F(MakeSet, TakenFolderNameGetsANumberAndTheExistingSetStaysAsItWas)
{
    WritePictures(Pictures(), 32);
    const QString taken = QDir(SetsFolder()).filePath(QStringLiteral("dovolena-2026"));
    QDir().mkpath(taken);
    WriteFile(QDir(taken).filePath(QStringLiteral("set.ini")), "[SET]\r\nName=Moje\r\n");

    ASSERT_EQ(Command({QStringLiteral("--name"), SetName, Pictures()}).code, 0);
    const Run again = Command({QStringLiteral("--name"), SetName, Pictures()});
    ASSERT_EQ(again.code, 0);

    EXPECT_TRUE(again.out.contains(QStringLiteral("dovolena-2026-3")));
    EXPECT_EQ(AllEntries(SetsFolder()),
              (QStringList{QStringLiteral("dovolena-2026"), QStringLiteral("dovolena-2026-2"),
                           QStringLiteral("dovolena-2026-3")}));
    EXPECT_EQ(AllEntries(taken), QStringList{QStringLiteral("set.ini")});
    EXPECT_EQ(NamesListed(SetsFolder()), (QStringList{QStringLiteral("Moje"), SetName, SetName}));
}

TEST_F(MakeSet, InterruptedWriteNeverLeavesASetTheCatalogueLists)
{
    QList<QImage> faces;
    for (int k = 1; k <= 32; ++k)
        faces << Plain(ColourOf(k));
    SetMaker maker(SetsFolder());
    int written = 0;
    QStringList listedMeanwhile;
    maker.SetWriteStep([&](const QImage& picture, const QString& path) {
        // Half way, as if the program were killed here: the catalogue must see nothing yet.
        if (++written > 16) {
            listedMeanwhile = NamesListed(SetsFolder());
            return false;
        }
        return SetMaker::SaveBitmap(picture, path);
    });

    try {
        maker.Create(SetName, GeneratedCardBack(64), faces);
        FAIL() << "a failed write must raise an error";
    } catch (const KartixError& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("16.bmp"))) << error.what();
    }
    EXPECT_EQ(written, 17);
    EXPECT_TRUE(listedMeanwhile.isEmpty());
    EXPECT_TRUE(AllEntries(SetsFolder()).isEmpty())
        << AllEntries(SetsFolder()).join(u' ').toStdString();
}

TEST(MakeSetNames, FolderNameIsASafeFileNameOfTheSetName)
{
    const struct {
        QString name;
        QString folder;
    } cases[] = {
        {QStringLiteral("Dovolená 2026"), QStringLiteral("dovolena-2026")},
        {QStringLiteral("Žluťoučký kůň úpěl"), QStringLiteral("zlutoucky-kun-upel")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("etc-passwd")},
        {QStringLiteral(".skrytá"), QStringLiteral("skryta")},
        {QStringLiteral("§ – !"), QStringLiteral("sada")},
        {QString(100, u'a'), QString(60, u'a')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SetMaker::FolderName(c.name), c.folder) << c.name.toStdString();
}

TEST(MakeSetNames, FilesComeInNameOrderWithNumbersByValueAndCaseIgnored)
{
    QTemporaryDir dir;
    const QStringList written{"IMG_10.jpg", "img_9.JPG", "Beta.png", "alfa.png",
                              "x007.gif",   "x7b.gif",   "x70.gif",  "notes.txt"};
    for (const QString& name : written)
        WriteFile(dir.filePath(name), "");
    QStringList names;
    for (const QString& file : SetPictures::Files({dir.path()}))
        names << QFileInfo(file).fileName();
    EXPECT_EQ(names, (QStringList{"alfa.png", "Beta.png", "img_9.JPG", "IMG_10.jpg", "x007.gif",
                                  "x7b.gif", "x70.gif"}));
}

TEST(MakeSetNames, ThumbnailsHaveThePixelsOfTheScreenTheyAreShownOn)
{
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    for (const auto& [ratio, pixels] : {std::pair{1.0, 96}, {1.25, 120}, {2.0, 192}, {3.0, 288}}) {
        const QImage thumbnail = SetPictures::Thumbnail(photo, 96, ratio);
        EXPECT_EQ(thumbnail.size(), QSize(pixels, pixels)) << ratio;
        EXPECT_EQ(thumbnail.deviceIndependentSize(), QSizeF(96, 96)) << ratio;
        EXPECT_EQ(thumbnail.pixelColor(pixels - 1, pixels - 1), QColor(Qt::darkGreen)) << ratio;
    }
}

TEST_F(MakeSet, WindowPicksWhichPicturesWhenThereAreMoreThan32)
{
    WritePictures(Pictures(), 34);
    ScriptedDialogs dialogs;
    MakeSetWindow window(paths_, dialogs);
    window.ShowPictures({Pictures()});
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lvObrazky"));
    auto* create = window.findChild<QPushButton*>(QStringLiteral("btnVytvorit"));
    ASSERT_TRUE(list && create);
    ASSERT_EQ(list->count(), 34);
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("lbVyber"))
                    ->text()
                    .contains(QStringLiteral("32 z 34")));
    EXPECT_TRUE(create->isEnabled()); // the folder's name was offered as the set's name

    list->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(create->isEnabled());
    list->item(33)->setCheckState(Qt::Checked);
    ASSERT_TRUE(create->isEnabled());

    const QString folder = window.CreateSet();
    ASSERT_FALSE(folder.isEmpty())
        << (dialogs.messages.empty() ? std::string() : dialogs.messages[0].text.toStdString());
    EXPECT_EQ(NamesListed(SetsFolder()), QStringList{QStringLiteral("fotky")});
    EXPECT_EQ(QImage(QDir(folder).filePath(QStringLiteral("1.bmp"))).pixelColor(8, 8), ColourOf(2));
    EXPECT_EQ(QImage(QDir(folder).filePath(QStringLiteral("32.bmp"))).pixelColor(8, 8),
              ColourOf(34));
}

} // namespace
