// SPDX-License-Identifier: MIT
#include "CardBack.h"
#include "MakeSetCommand.h"
#include "MakeSetWindow.h"
#include "PictureReader.h"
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
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>
#include <QtEndian>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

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

QByteArray Encoded(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A picture with some detail, so that its compressed data spans the whole file.
QImage Detailed(int width = 96, int height = 64)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) * 5 % 256));
    return image;
}

// The JPEG with another size in its frame header: a few hundred bytes that declare a picture
// of any size, as a decompression bomb does.
QByteArray JpegDeclaring(QByteArray jpeg, int width, int height)
{
    for (qsizetype at = 2; at + 9 < jpeg.size();) {
        const auto code = quint8(jpeg[at + 1]);
        if (code >= 0xC0 && code <= 0xC2) {
            qToBigEndian<quint16>(height, jpeg.data() + at + 5);
            qToBigEndian<quint16>(width, jpeg.data() + at + 7);
            return jpeg;
        }
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return {};
}

quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0U - (crc & 1)));
    }
    return ~crc;
}

// The PNG with another size in its header, its checksum made right.
QByteArray PngDeclaring(QByteArray png, int width, int height)
{
    qToBigEndian<quint32>(width, png.data() + 16);
    qToBigEndian<quint32>(height, png.data() + 20);
    qToBigEndian<quint32>(Crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

// An 8 x 8 GIF of 32 colours, as Qt writes no GIF.
const QByteArray
    Gif("\x47\x49\x46\x38\x39\x61\x08\x00\x08\x00\xf4\x00\x00\x00\xff\x00\x08\xf7\x28\x10\xef\x50"
        "\x18\xe7\x78\x20\xdf\xa0\x28\xd7\xc8\x30\xcf\xf0\x38\xc7\x18\x40\xbf\x40\x48\xb7\x68\x50"
        "\xaf\x90\x58\xa7\xb8\x60\x9f\xe0\x68\x97\x08\x70\x8f\x30\x78\x87\x58\x80\x7f\x80\x88\x77"
        "\xa8\x90\x6f\xd0\x98\x67\xf8\xa0\x5f\x20\xa8\x57\x48\xb0\x4f\x70\xb8\x47\x98\xc0\x3f\xc0"
        "\xc8\x37\xe8\xd0\x2f\x10\xd8\x27\x38\xe0\x1f\x60\xe8\x17\x88\xf0\x0f\xb0\xf8\x07\xd8\x2c"
        "\x00\x00\x00\x00\x08\x00\x08\x00\x00\x05\x33\x20\x10\x08\x03\x51\x18\x47\x20\x0c\x44\x61"
        "\x1c\x88\x30\x10\x85\x71\x20\xc9\x40\x14\x06\x78\x20\x89\x42\x14\xc6\x81\x24\xca\x52\x18"
        "\x07\x92\x28\x0b\x63\x1c\x48\xa2\x2c\x4c\x03\x1e\x48\xa2\x2c\x4c\xe3\x84\x00\x3b",
        174);

QByteArray Cut(const QByteArray& bytes, double kept)
{
    return bytes.left(qsizetype(bytes.size() * kept));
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

// Waits for a signal from the threads that read pictures.
bool WaitFor(QSignalSpy& spy)
{
    return !spy.isEmpty() || spy.wait(60'000);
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
    WritePictures(Pictures(), 32);
    SetMaker maker(SetsFolder());
    QStringList listedMeanwhile{QStringLiteral("not looked")};
    maker.SetWriteStep([&](const QImage& picture, const QString& path) {
        // Half way, as if the program were killed here: the catalogue must see nothing yet.
        if (QFileInfo(path).fileName() == QStringLiteral("16.bmp")) {
            listedMeanwhile = NamesListed(SetsFolder());
            return false;
        }
        return SetMaker::SaveBitmap(picture, path);
    });

    try {
        maker.Create(SetName, GeneratedCardBack(64), SetPictures::Files({Pictures()}));
        FAIL() << "a failed write must raise an error";
    } catch (const KartixError& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("16.bmp"))) << error.what();
    }
    EXPECT_TRUE(listedMeanwhile.isEmpty());
    EXPECT_TRUE(AllEntries(SetsFolder()).isEmpty())
        << AllEntries(SetsFolder()).join(u' ').toStdString();
}

TEST(MakeSetPictures, HostileOrCutOffPicturesAreRefusedBeforeDecodingWithTheReason)
{
    const QString tooLarge = QStringLiteral("příliš velký");
    const QString cutOff = QStringLiteral("neúplný");
    const QByteArray jpeg = Encoded(Detailed(), "JPEG");
    const QByteArray progressive = Encoded(Detailed(), "JPEG", true);
    const QByteArray png = Encoded(Detailed(), "PNG");
    const QByteArray bmp = Encoded(Detailed(), "BMP");
    const struct {
        const char* what;
        QByteArray bytes;
        QByteArray suffix;
        QString reason; // empty: read
    } cases[] = {
        {"whole JPEG", jpeg, "jpg", {}},
        {"whole progressive JPEG", progressive, "jpg", {}},
        {"whole PNG", png, "png", {}},
        {"whole GIF", Gif, "gif", {}},
        {"whole bitmap", bmp, "bmp", {}},
        {"JPEG cut in half", Cut(jpeg, 0.5), "jpg", cutOff},
        {"JPEG without its last bytes", Cut(jpeg, 0.99), "jpg", cutOff},
        {"progressive JPEG cut", Cut(progressive, 0.7), "jpg", cutOff},
        {"GIF cut", Cut(Gif, 0.8), "gif", cutOff},
        {"bitmap cut", Cut(bmp, 0.6), "bmp", cutOff},
        {"PNG cut", Cut(png, 0.7), "png", QStringLiteral("poškozený nebo neúplný")},
        {"progressive bomb", JpegDeclaring(progressive, 20000, 20000), "jpg",
         tooLarge + QStringLiteral(" (20000 × 20000 bodů)")},
        {"progressive just over its limit", JpegDeclaring(progressive, 4000, 4001), "jpg",
         tooLarge},
        {"baseline bomb", JpegDeclaring(jpeg, 60000, 60000), "jpg", tooLarge},
        {"PNG bomb", PngDeclaring(png, 30000, 30000), "png", tooLarge},
        {"a header only", QByteArray("GIF89a and nothing else"), "gif",
         QStringLiteral("poškozený nebo neúplný")},
        {"no picture at all", QByteArray("neither a picture"), "jpg",
         QStringLiteral("nejde o obrázek")},
    };
    for (const auto& c : cases) {
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        const PictureReader::Result read = PictureReader::Read(buffer, c.suffix, 64);
        if (c.reason.isEmpty()) {
            EXPECT_EQ(read.picture.size(), QSize(64, 64))
                << c.what << ": " << read.reason.toStdString();
        } else {
            EXPECT_TRUE(read.picture.isNull()) << c.what;
            EXPECT_TRUE(read.reason.contains(c.reason))
                << c.what << ": " << read.reason.toStdString();
        }
    }
}

TEST_F(MakeSet, RefusedPicturesAreNamedWithTheirReason)
{
    WritePictures(Pictures(), 30);
    const QString bomb = QDir(Pictures()).filePath(QStringLiteral("bomba.jpg"));
    WriteFile(bomb, JpegDeclaring(Encoded(Detailed(), "JPEG", true), 20000, 20000));
    const QString cut = QDir(Pictures()).filePath(QStringLiteral("cut.jpg"));
    WriteFile(cut, Cut(Encoded(Detailed(), "JPEG"), 0.5));

    const Run run = Command({QStringLiteral("--name"), SetName, Pictures()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(bomb) +
                                 QStringLiteral(" – obrázek je příliš velký (20000 × 20000 bodů)")))
        << run.err.toStdString();
    EXPECT_TRUE(
        run.err.contains(QDir::toNativeSeparators(cut) + QStringLiteral(" – soubor je neúplný")))
        << run.err.toStdString();
}

TEST_F(MakeSet, PipesAreSkippedWithoutWaitingByNameBehindALinkAndAsTheBack)
{
    WritePictures(Pictures(), 32);
    const QString pipe = root_.filePath(QStringLiteral("roura"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = QDir(Pictures()).filePath(QStringLiteral("a-odkaz.jpg"));
    ASSERT_TRUE(QFile::link(pipe, link));
    const QString inFolder = QDir(Pictures()).filePath(QStringLiteral("b-roura.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(inFolder).constData(), 0600), 0);
    const QString why = QStringLiteral(" – je to roura (FIFO), ne obyčejný soubor");

    Run run = Command({QStringLiteral("--name"), SetName, Pictures()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(link) + why)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(inFolder) + why));

    run = Command({QStringLiteral("--name"), SetName, pipe});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(pipe) + why)) << run.err.toStdString();

    run = Command({QStringLiteral("--name"), SetName, QStringLiteral("--back"), link, Pictures()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Obrázek rubu „%1“ nelze načíst: je to roura")
                                     .arg(QDir::toNativeSeparators(link))))
        << run.err.toStdString();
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

TEST_F(MakeSet, WindowPicksWhichPicturesWhenThereAreMoreThan32)
{
    WritePictures(Pictures(), 34);
    ScriptedDialogs dialogs;
    MakeSetWindow window(paths_, dialogs);
    QSignalSpy shown(&window, &MakeSetWindow::picturesShown);
    window.ShowPictures({Pictures()});
    ASSERT_TRUE(WaitFor(shown));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lvObrazky"));
    auto* create = window.findChild<QPushButton*>(QStringLiteral("btnVytvorit"));
    ASSERT_TRUE(list && create);
    ASSERT_EQ(list->count(), 34);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("foto2.png"));
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("lbVyber"))
                    ->text()
                    .contains(QStringLiteral("32 z 34")));
    EXPECT_TRUE(create->isEnabled()); // the folder's name was offered as the set's name

    list->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(create->isEnabled());
    list->item(33)->setCheckState(Qt::Checked);
    ASSERT_TRUE(create->isEnabled());

    QSignalSpy made(&window, &MakeSetWindow::setMade);
    window.CreateSet();
    EXPECT_FALSE(create->isEnabled()); // while the set is being made
    ASSERT_TRUE(WaitFor(made));
    const QString folder = made[0][0].toString();
    ASSERT_FALSE(folder.isEmpty())
        << (dialogs.messages.empty() ? std::string() : dialogs.messages[0].text.toStdString());
    EXPECT_EQ(NamesListed(SetsFolder()), QStringList{QStringLiteral("fotky")});
    EXPECT_EQ(QImage(QDir(folder).filePath(QStringLiteral("1.bmp"))).pixelColor(8, 8), ColourOf(2));
    EXPECT_EQ(QImage(QDir(folder).filePath(QStringLiteral("32.bmp"))).pixelColor(8, 8),
              ColourOf(34));
}

TEST_F(MakeSet, AnotherFolderStopsTheThumbnailsOfTheFirst)
{
    const QString first = root_.filePath(QStringLiteral("first"));
    WritePictures(first, 40);
    WritePictures(Pictures(), 3);
    ScriptedDialogs dialogs;
    MakeSetWindow window(paths_, dialogs);
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    window.SetThreadPool(&pool);
    QSemaphore reading;
    QSemaphore gate;
    std::atomic<int> readOfFirst = 0;
    window.SetReadStep([&](const QString& file, int size) {
        // The first picture of the first folder is held until the second folder is chosen.
        if (file.startsWith(first) && ++readOfFirst == 1) {
            reading.release();
            gate.acquire();
        }
        return PictureReader::Read(file, size);
    });
    QSignalSpy shown(&window, &MakeSetWindow::picturesShown);

    window.ShowPictures({first});
    reading.acquire();
    window.ShowPictures({Pictures()});
    gate.release();
    ASSERT_TRUE(WaitFor(shown));

    EXPECT_EQ(readOfFirst, 1);
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lvObrazky"));
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    EXPECT_EQ(names, (QStringList{"foto1.png", "foto2.png", "foto3.png"}));
}

} // namespace
