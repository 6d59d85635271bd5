// SPDX-License-Identifier: MIT
#include "MakeSetCommand.h"
#include "MakeSetWindow.h"
#include "QuitSignals.h"
#include "SetMaker.h"
#include "SetPictures.h"
#include "UnreadableFiles.h"
#include "core/Cp1250.h"
#include "core/KartixError.h"
#include "photos/PictureReader.h"
#include "players/IntList.h"
#include "sets/CardBack.h"
#include "sets/PictureSet.h"
#include "support/Fakes.h"
#include "support/JpegScans.h"
#include "support/QtPrinters.h"
#include "support/ScreenScale.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QTextStream>
#include <QThreadPool>
#include <QtEndian>
#include <QtMath>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Checks the making of a picture set end to end, from a folder of pictures to a numbered set
// folder that the catalogue lists and the game's loader reads. The helpers build pictures, damaged
// files and altered headers in memory. The MakeSet fixture gives each test a temporary folder, in
// which it runs the command, SetMaker or MakeSetWindow and then looks at what is on disk. Plain
// colours tie a finished face to its source file, and AllEntries shows whether a stopped or
// refused run left work behind. Tests that read pictures on other threads attach a signal spy
// before they start the work, then wait for it.
const QString SetName = QStringLiteral("Dovolená 2026");

// Picture k of a test folder has its own colour, so a face can be traced to its file.
QColor ColourOf(int k)
{
    // The hue moves 10 degrees per picture, so 36 numbers have colours of their own and number 37
    // repeats number 1. Going through rgb() gives a colour held as RGB; QColor compares the colour
    // model too, so an HSV colour would never equal what pixelColor returns.
    return QColor(QColor::fromHsv(k * 10 % 360, 255, 255).rgb());
}

// One flat colour comes through cropping and scaling unchanged, so tests can compare a single
// pixel exactly. The default 40 x 30 is not square, so making a square face or thumbnail has real
// work to do.
QImage Plain(QColor colour, int width = 40, int height = 30)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A failed assertion here leaves only this helper: the test that called it is marked as failed but
// goes on. The file is flushed and closed when it goes out of scope, so it is complete once the
// call returns.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Writes foto1.png .. fotoN.png; their numbers sort differently by text and by number.
void WritePictures(const QString& folder, int count)
{
    // Creates missing parent folders too and accepts a folder that already exists, so a test can
    // add other files before or after.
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

// Goes through QImageWriter because QImage::save has no switch for progressive scans. The flag has
// an effect only for a format that supports it, here JPEG.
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
    // Each channel wraps at a different rate, which gives sharp steps that do not compress away.
    // At x = 40, y = 20 the values are 280 % 256 = 24, 260 % 256 = 4 and (40 ^ 20) * 5 = 300 % 256
    // = 44.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) * 5 % 256));
    return image;
}

// The JPEG with another size in its frame header: a few hundred bytes that declare a picture
// of any size, as a decompression bomb does.
QByteArray JpegDeclaring(QByteArray jpeg, int width, int height)
{
    // Walks the segments from just after the two-byte start marker, with the position on the 0xFF
    // of each marker. The bound keeps the last byte written, at + 8, inside the data.
    for (qsizetype at = 2; at + 9 < jpeg.size();) {
        const auto code = quint8(jpeg[at + 1]);
        // Frame headers with these codes are baseline, extended and progressive. The marker (2
        // bytes), the length (2) and the sample precision (1) come before the height, so the
        // height is at offset 5 and the width at 7. Both are 16-bit fields, so a declared side can
        // be at most 65535.
        if (code >= 0xC0 && code <= 0xC2) {
            qToBigEndian<quint16>(height, jpeg.data() + at + 5);
            qToBigEndian<quint16>(width, jpeg.data() + at + 7);
            return jpeg;
        }
        // The stored length counts its own two bytes but not the marker, hence the added 2. A
        // segment at 2 with length 16 puts the next one at 2 + 2 + 16 = 20.
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    // No frame header was found. The empty result holds no picture, so a case that expects a
    // readable one fails instead of passing with an unchanged size.
    return {};
}

// The CRC-32 that PNG chunks carry, worked out bit by bit from the lowest bit up. The subtraction
// makes a mask without a branch: it is all ones when the low bit is set, so the polynomial is
// applied, and zero otherwise.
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
    // The header chunk comes first in a PNG: 8 bytes of signature, 4 of length and 4 of type put
    // the width at 16 and the height at 20. The checksum covers the type and the 13 data bytes, 17
    // in all from offset 12, and is stored right behind them at 12 + 17 = 29. It must be computed
    // after both sizes are written, or a reader would reject the file for its checksum and not for
    // its size.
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

// Keeps the front part of the file, with the length rounded down: 0.8 of the 174-byte GIF leaves
// 139 bytes.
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
    // The explicit length of 6 keeps both zero bytes after "Exif"; without it the array would end
    // at the first of them.
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // The length field counts itself but not the marker. The TIFF part is 8 + 2 + 12 + 4 = 26
    // bytes and the payload 32, so 34 is stored, high byte first.
    const int length = static_cast<int>(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xff);
    // The start marker must remain the first two bytes of the file, so the new segment goes
    // directly behind it and the rest follows unchanged.
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

// Waits for a signal from the threads that read pictures.
bool WaitFor(QSignalSpy& spy)
{
    // A signal may have come before the wait begins, and wait() returns only for a new one, so the
    // spy's record is looked at first. The spy must therefore exist before the work starts, and be
    // cleared before it is used for a second round.
    return !spy.isEmpty() || spy.wait(60'000);
}

QStringList NamesListed(const QString& setsFolder)
{
    TIntList folders;
    ScanSetFolders(setsFolder + u'/', folders);
    QStringList names;
    for (const PictureSetEntry& entry : ReadSetNames(folders, SetFolder::OwnLanguage))
        names << entry.name;
    return names;
}

// Hidden entries must be included because work folders start with a dot, and system entries
// because pipes and dangling links count as such. A folder that does not exist gives an empty
// list, so "nothing written" also holds when the sets folder was never created.
QStringList AllEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The message of the error that making the set raised; empty when it was made.
QString CreateError(const SetMaker& maker, const QStringList& files)
{
    // Only KartixError is turned into text. Any other exception leaves the helper and fails the
    // test, so it cannot pass for a message meant for the user.
    try {
        maker.Create(SetName, GeneratedCardBack(64), files);
    } catch (const KartixError& error) {
        return error.Message();
    }
    return {};
}

// Whether every character of the text shows: no controls but line ends, no format characters,
// and no accent without a letter to sit on.
bool AllVisible(const QString& text)
{
    // Works by grapheme, the unit a reader sees as one character. The loop ends when
    // toNextBoundary returns -1, so an empty text counts as visible.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = graphemes.toNextBoundary(); end > start;
         start = end, end = graphemes.toNextBoundary()) {
        // Full code points are needed here: an emoji is two UTF-16 units, and neither has a useful
        // category alone.
        const QList<uint> codes = text.mid(start, end - start).toUcs4();
        // A mark joins the cluster of the letter before it, so one at the front of a cluster has
        // no base. An acute accent that opens the text fails here, while the same accent after a
        // dotted circle passes.
        if (QChar::isMark(codes.front()))
            return false;
        for (const char32_t c : codes) {
            if (c == U'\n')
                continue;
            switch (QChar::category(c)) {
            case QChar::Other_Control:
            case QChar::Other_Format:
            case QChar::Other_NotAssigned:
            case QChar::Separator_Line:
            case QChar::Separator_Paragraph: return false;
            default: break;
            }
        }
    }
    return true;
}

// The account nobody and its group nogroup.
constexpr uid_t Nobody = 65534;

// Checks file access in this thread as the user nobody, so that a folder's permissions refuse
// root too; for any other user they already do.
class FileAccessAsNobody {
public:
    // setfsuid returns the previous id and works on the calling thread alone, so other threads
    // keep their access. Without the right to switch, the call changes nothing and the destructor
    // sets the id that was already in force.
    FileAccessAsNobody() : previous_(setfsuid(Nobody)) {}
    ~FileAccessAsNobody() { setfsuid(previous_); }
    // A copy would restore the old id a second time, and possibly early, so an object stays in the
    // scope that made it.
    FileAccessAsNobody(const FileAccessAsNobody&) = delete;
    FileAccessAsNobody& operator=(const FileAccessAsNobody&) = delete;

private:
    int previous_;
};

// The process's umask for the life of this object.
class ProcessUmask {
public:
    explicit ProcessUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~ProcessUmask() { ::umask(previous_); }
    ProcessUmask(const ProcessUmask&) = delete;
    ProcessUmask& operator=(const ProcessUmask&) = delete;

private:
    mode_t previous_;
};

mode_t ModeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// Gives the folder a default ACL of the owner's, the group's and the others' entries alone, as
// `setfacl -d -m` leaves on a shared folder; it takes the umask's place for what is made in it.
// Returns 0 or the system's error number.
int SetDefaultAcl(const QString& folder, int owner, int group, int other)
{
    constexpr quint32 Version = 2;
    constexpr quint32 NoId = 0xFFFFFFFF;
    const struct {
        quint16 tag;
        int permissions;
    } entries[] = {{0x01, owner}, {0x04, group}, {0x20, other}};
    QByteArray acl(4, '\0');
    qToLittleEndian(Version, acl.data());
    for (const auto& entry : entries) {
        QByteArray bytes(8, '\0');
        qToLittleEndian(entry.tag, bytes.data());
        qToLittleEndian(quint16(entry.permissions), bytes.data() + 2);
        qToLittleEndian(NoId, bytes.data() + 4);
        acl += bytes;
    }
    return ::setxattr(QFile::encodeName(folder).constData(), "system.posix_acl_default",
                      acl.constData(), acl.size(), 0) == 0
               ? 0
               : errno;
}

// How another account fared with a folder and its files.
enum class OtherAccount { Read, Refused, NotBecome };

// Lists the folder and reads a byte of each file as nobody in nogroup and in no other group, in
// a child process that becomes that account for good, as root alone may. The child makes
// system calls only: the threads of this process are not there to release what they hold.
OtherAccount ReadAsNobody(const QString& folder, const QStringList& names)
{
    const QByteArray listed = QFile::encodeName(folder);
    std::vector<QByteArray> files;
    for (const QString& name : names)
        files.push_back(QFile::encodeName(QDir(folder).filePath(name)));
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(2);
        const int listing = ::open(listed.constData(), O_RDONLY | O_DIRECTORY);
        char entries[4096];
        if (listing < 0 || ::syscall(SYS_getdents64, listing, entries, sizeof entries) <= 0)
            ::_exit(1);
        for (const QByteArray& file : files) {
            const int opened = ::open(file.constData(), O_RDONLY);
            char byte = 0;
            if (opened < 0 || ::read(opened, &byte, 1) != 1)
                ::_exit(1);
            ::close(opened);
        }
        ::_exit(0);
    }
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return OtherAccount::NotBecome;
    return WEXITSTATUS(status) == 0 ? OtherAccount::Read : OtherAccount::Refused;
}

class MakeSet : public ::testing::Test {
protected:
    // The data folder is only named here, not created, so a run begins without a sets folder.
    // SetsFolder() spells out the path expected below this data folder, and the two must be
    // changed together. The temporary folder goes with the fixture, so tests share no files.
    MakeSet() { paths_.dataFolder = root_.filePath(QStringLiteral("data")); }

    // The folder's own name matters: the window offers it as the name of the set, and one test
    // expects a set called "fotky".
    QString Pictures() const { return root_.filePath(QStringLiteral("fotky")); }
    QString SetsFolder() const { return root_.filePath(QStringLiteral("data/Kartix/sets")); }

    struct Run {
        int code;
        QString out;
        QString err;
    };
    // Runs the command inside the test process with string streams in place of the terminal, so
    // that the exit code, normal output and errors can be checked apart from each other.
    Run Command(const QStringList& arguments) const
    {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int code = RunMakeSetCommand(arguments, paths_, outStream, errStream);
        // The strings are copied into the result while both streams still exist, so whatever the
        // streams may still hold has to reach them first.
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
        // Byte for byte what Qt's own writer makes of the same picture.
        QByteArray byQt;
        QBuffer written(&byQt);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        ASSERT_TRUE(picture.save(&written, "BMP"));
        ASSERT_TRUE(file.seek(0));
        EXPECT_TRUE(file.readAll() == byQt) << "bytes of " << number;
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
        // An empty path is no folder, and certainly not the default one.
        {{QStringLiteral("--name"), SetName, QStringLiteral("--output"), QString(), Pictures()},
         QStringLiteral("Za volbou „--output“ je prázdná cesta")},
        {{QStringLiteral("--output="), QStringLiteral("--name"), SetName, Pictures()},
         QStringLiteral("Za volbou „--output“ je prázdná cesta")},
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
    // The prefixes "a-" and "b-" sort both bad files ahead of the foto files. In the second run
    // they would take faces 1 and 2 if they were counted, so face 1 coming from foto1 shows that
    // they were passed over.
    const QString broken = QDir(Pictures()).filePath(QStringLiteral("a-broken.jpg"));
    WriteFile(broken, "not a picture");
    const QString cut = QDir(Pictures()).filePath(QStringLiteral("b-cut.png"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Plain(Qt::red).save(&buffer, "PNG");
    WriteFile(cut, png.left(png.size() / 2));
    // The suffix is not one for pictures, so this file is neither tried nor named among the
    // unreadable ones.
    WriteFile(QDir(Pictures()).filePath(QStringLiteral("notes.txt")), "not listed");

    Run run = Command({QStringLiteral("--name"), SetName, Pictures()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("použitelných obrázků: 31. Sada jich potřebuje 32")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(broken)));
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(cut)));
    EXPECT_FALSE(run.err.contains(QStringLiteral("notes.txt")));

    // Brings the usable pictures to exactly 32, the least that makes a set, while the two
    // unreadable files are still there.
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
    // With 31 others, foto0.jpg completes the set, and its number sorts it first, so it becomes
    // face 1.
    WritePictures(Pictures(), 31);
    WriteFile(QDir(Pictures()).filePath(QStringLiteral("foto0.jpg")),
              WithExifOrientation(JpegBytes(stored), 6));

    const Run run = Command({QStringLiteral("--name"), SetName, Pictures()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QImage face(QDir(SetsFolder()).filePath(QStringLiteral("dovolena-2026/1.bmp")));
    // The two samples lie 156 pixels either side of the middle at 256, well away from the border
    // between the colours, where scaling and JPEG blur them. For the same reason the checks below
    // use ranges and not exact colours.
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
    // The existing set has only its ini file and a different name. Both serve as evidence later:
    // any picture added to the folder, or another name in the list, would mean that it was
    // touched.
    WriteFile(QDir(taken).filePath(QStringLiteral("set.ini")), "[SET]\r\nName=Moje\r\n");

    ASSERT_EQ(Command({QStringLiteral("--name"), SetName, Pictures()}).code, 0);
    const Run again = Command({QStringLiteral("--name"), SetName, Pictures()});
    ASSERT_EQ(again.code, 0);

    // The first run finds the plain name taken and gets "-2", the second finds both taken and gets
    // "-3". Only folder names must be unique: the catalogue then shows the same set name twice.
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
    // Starts with a value that no scan gives, so an empty list at the end proves that the write
    // step was reached and that the catalogue saw nothing then.
    QStringList listedMeanwhile{QStringLiteral("not looked")};
    // The step replaces the writing of single files and reports its outcome as an errno value.
    // Files other than 16.bmp are really written, so there is work on disk both for the catalogue
    // to overlook and for Create to remove after the failure.
    maker.SetWriteStep([&](const QString& path, const QByteArray& bytes) {
        // Half way, as if the program were killed here: the catalogue must see nothing yet.
        if (QFileInfo(path).fileName() == QStringLiteral("16.bmp")) {
            listedMeanwhile = NamesListed(SetsFolder());
            return EIO;
        }
        return SetMaker::WriteNewFile(path, bytes);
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

TEST_F(MakeSet, FinishedSetHasThePlainModesThereSoOthersReadWhatTheUmaskAndParentAllow)
{
    WritePictures(Pictures(), 32);
    QStringList setFiles{QStringLiteral("set.ini")};
    for (int number = 0; number <= SetPictures::FaceCount; ++number)
        setFiles << SetFolder::PictureFileName(number);
    // Anyone may pass through the test's own folder; below it the row decides.
    ASSERT_TRUE(::chmod(QFile::encodeName(root_.path()).constData(), 0755) == 0);
    const bool root = ::geteuid() == 0;
    bool aclKept = true;

    const struct {
        const char* what;
        mode_t umask;
        // Into a folder of this mode made beforehand, by --output; 0 for the default folder.
        mode_t shared;
        // The shared folder's default ACL gives the group and others r-x, whatever the umask.
        bool defaultAcl;
        mode_t folderMode;
        mode_t fileMode;
        bool othersRead;
    } cases[] = {
        {"default folder, umask 022", 022, 0, false, 0755, 0644, true},
        {"default folder, umask 077", 077, 0, false, 0700, 0600, false},
        {"shared folder, umask 022", 022, 0755, false, 0755, 0644, true},
        {"shared folder, umask 002", 002, 01777, false, 0775, 0664, true},
        {"shared folder, umask 027", 027, 0755, false, 0750, 0640, false},
        {"shared set-group-ID folder", 022, 02775, false, 02755, 0644, true},
        {"shared folder with a default ACL, umask 077", 077, 0755, true, 0755, 0644, true},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++row;
        paths_.dataFolder = root_.filePath(QStringLiteral("data-%1").arg(row));
        QStringList arguments{QStringLiteral("--name"), SetName};
        QString parent = paths_.UserSetsFolder();
        if (c.shared != 0) {
            parent = root_.filePath(QStringLiteral("sdilena-%1").arg(row));
            ASSERT_TRUE(QDir().mkdir(parent));
            ASSERT_EQ(::chmod(QFile::encodeName(parent).constData(), c.shared), 0);
            if (c.defaultAcl) {
                const int error = SetDefaultAcl(parent, 7, 5, 5);
                if (error == EOPNOTSUPP) {
                    aclKept = false;
                    continue;
                }
                ASSERT_EQ(error, 0) << std::strerror(error);
            }
            arguments << QStringLiteral("--output") << parent;
        }
        arguments << Pictures();
        Run run{};
        {
            const ProcessUmask umask(c.umask);
            run = Command(arguments);
        }
        ASSERT_EQ(run.code, 0) << run.err.toStdString();

        const QString set = QDir(parent).filePath(QStringLiteral("dovolena-2026"));
        EXPECT_EQ(ModeOf(set), S_IFDIR | c.folderMode)
            << std::oct << ModeOf(set) << " is not " << c.folderMode;
        const QStringList entries = AllEntries(set);
        EXPECT_EQ(QSet<QString>(entries.begin(), entries.end()),
                  QSet<QString>(setFiles.begin(), setFiles.end()))
            << entries.join(u' ').toStdString();
        for (const QString& file : setFiles) {
            const mode_t mode = ModeOf(QDir(set).filePath(file));
            EXPECT_EQ(mode, S_IFREG | c.fileMode)
                << file.toStdString() << ": " << std::oct << mode << " is not " << c.fileMode;
        }
        if (root) {
            const OtherAccount other = ReadAsNobody(set, setFiles);
            ASSERT_NE(other, OtherAccount::NotBecome);
            EXPECT_EQ(other == OtherAccount::Read, c.othersRead);
        }
    }
    if (!root)
        GTEST_SKIP() << "The modes are right; reading the sets as another account needs root.";
    if (!aclKept)
        GTEST_SKIP() << "This file system keeps no ACLs; the row of a default ACL was not run.";
}

TEST(MakeSetPictures, HostileOrCutOffPicturesAreRefusedBeforeDecodingWithTheReason)
{
    const QString tooLarge = QStringLiteral("příliš velký");
    const QString cutOff = QStringLiteral("neúplný");
    const QString tooComplex = QStringLiteral("příliš složitý");
    const QByteArray jpeg = Encoded(Detailed(), "JPEG");
    const QByteArray progressive = Encoded(Detailed(), "JPEG", true);
    const QByteArray png = Encoded(Detailed(), "PNG");
    const QByteArray bmp = Encoded(Detailed(), "BMP");
    // An empty reason means that the picture must be read; otherwise the reason must contain the
    // text given. The progressive cases mark the limit from both sides: 4000 x 4000 = 16,000,000
    // pixels are read, 4000 x 4001 = 16,004,000 are not. The cases with repeated scans show that
    // size is not the only measure, since a picture of an accepted size is refused once it has too
    // many of them.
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
        {"progressive at its limit", JpegDeclaring(progressive, 4000, 4000), "jpg", {}},
        {"progressive at its limit with many scans",
         WithScansRepeated(JpegDeclaring(progressive, 4000, 4000), 30), "jpg", tooComplex},
        {"small progressive with thousands of scans", WithScansRepeated(progressive, 500), "jpg",
         tooComplex},
        {"baseline bomb", JpegDeclaring(jpeg, 60000, 60000), "jpg", tooLarge},
        {"PNG bomb", PngDeclaring(png, 30000, 30000), "png", tooLarge},
        {"a header only", QByteArray("GIF89a and nothing else"), "gif",
         QStringLiteral("poškozený nebo neúplný")},
        {"no picture at all", QByteArray("neither a picture"), "jpg",
         QStringLiteral("nejde o obrázek")},
    };
    for (const auto& c : cases) {
        // The table is constant and QBuffer needs an array it may write to, so each case works on
        // a copy.
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        const PictureReader::Result read = PictureReader::Read(buffer, c.suffix, 64);
        if (c.reason.isEmpty()) {
            EXPECT_EQ(read.picture.size(), QSize(64, 64))
                << c.what << ": " << read.reason.toStdString();
        } else {
            // A refusal must give no picture at all as well as its reason, so a caller can tell
            // the outcomes apart by isNull().
            EXPECT_TRUE(read.picture.isNull()) << c.what;
            EXPECT_TRUE(read.reason.contains(c.reason))
                << c.what << ": " << read.reason.toStdString();
        }
    }
}

// A photo-like picture: smooth changes of every colour across it, a little detail on top.
QImage Smooth(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgb(128 + int(90 * std::sin(x * 2 * M_PI / 300)),
                                128 + int(90 * std::cos(y * 2 * M_PI / 220)),
                                (x + y) * 240 / (width + height) + (x / 4 + y / 4) % 2 * 4));
    return image;
}

// What Qt's reader makes of a JPEG: the whole picture decoded and turned upright, its centre
// square scaled as a card's.
QImage ByQt(const QByteArray& jpeg, int size)
{
    QByteArray bytes = jpeg;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(true);
    return PictureReader::Square(reader.read(), size);
}

// The largest difference of a colour channel between two pictures of one size.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

QImage Read(const QByteArray& jpeg, int size, QString* reason = nullptr)
{
    QByteArray bytes = jpeg;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    PictureReader::Result read = PictureReader::Read(buffer, "jpg", size);
    if (reason)
        *reason = read.reason;
    return read.picture;
}

TEST(MakeSetPictures, JpegsDecodedIntoTheSquareLookAsQtsReaderMakesThem)
{
    const struct {
        const char* what;
        QImage picture;
        int size;
        bool progressive;
    } cases[] = {
        {"landscape at a quarter", Smooth(1600, 1200), 512, false},
        {"portrait at an eighth and less", Smooth(1200, 1600), 64, false},
        {"at five eighths, a scale Qt's reader does not use", Smooth(1000, 1000), 512, false},
        {"smaller than the card, not aligned", Smooth(300, 200), 512, false},
        {"between one and two cards", Smooth(900, 700), 512, false},
        {"grey", Smooth(800, 600).convertToFormat(QImage::Format_Grayscale8), 256, false},
        {"progressive", Smooth(1600, 1200), 512, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray jpeg = Encoded(c.picture, "JPEG", c.progressive);
        const QImage read = Read(jpeg, c.size);
        ASSERT_EQ(read.size(), QSize(c.size, c.size));
        EXPECT_EQ(read.format(), QImage::Format_RGB888);
        EXPECT_LE(LargestDifference(read, ByQt(jpeg, c.size)), 6);
    }
}

TEST(MakeSetPictures, JpegsStandUprightByEveryExifOrientationAsQtTurnsThem)
{
    // Four quarters of four colours, so that every turn and mirror puts them elsewhere.
    QImage stored(640, 480, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(220, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 220),
                            qRgb(230, 230, 230)};
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < stored.width(); ++x)
            stored.setPixel(x, y, colours[(y < 240 ? 0 : 2) + (x < 320 ? 0 : 1)]);
    for (quint16 orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QByteArray jpeg = WithExifOrientation(JpegBytes(stored), orientation);
        const QImage read = Read(jpeg, 64);
        const QImage byQt = ByQt(jpeg, 64);
        ASSERT_EQ(read.size(), QSize(64, 64));
        for (const QPoint at : {QPoint(16, 16), QPoint(48, 16), QPoint(16, 48), QPoint(48, 48)})
            EXPECT_EQ(read.pixelColor(at).name(), byQt.pixelColor(at).name())
                << at.x() << ", " << at.y();
    }
}

TEST(MakeSetPictures, BrokenJpegsAreRefusedOrReadAsQtsReaderDoes)
{
    const QByteArray jpeg = JpegBytes(Smooth(320, 240));
    // The first scan's header, whose table numbers follow the component count.
    const qsizetype scan = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(scan, 0);
    QByteArray missingTable = jpeg;
    missingTable[scan + 6] = char(0x33);
    // Entropy-coded data overwritten with bytes that hold no marker: libjpeg warns and goes on.
    QByteArray garbled = jpeg;
    for (qsizetype at = scan + 200; at < scan + 600; ++at)
        garbled[at] = char(0x55);

    QString reason;
    EXPECT_TRUE(Read(missingTable, 64, &reason).isNull());
    EXPECT_EQ(reason, QStringLiteral("obrázek je poškozený nebo neúplný"));
    EXPECT_EQ(Read(garbled, 64, &reason).size(), QSize(64, 64)) << reason.toStdString();
    QByteArray bytes = garbled;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_FALSE(QImageReader(&buffer, "jpeg").read().isNull());
}

TEST_F(MakeSet, RefusedPicturesAreNamedWithTheirReason)
{
    // With the two bad files there are 32 files but only 30 usable pictures, so the run fails and
    // has to list the others.
    WritePictures(Pictures(), 30);
    const QString bomb = QDir(Pictures()).filePath(QStringLiteral("bomba.jpg"));
    WriteFile(bomb, JpegDeclaring(Encoded(Detailed(), "JPEG", true), 20000, 20000));
    const QString cut = QDir(Pictures()).filePath(QStringLiteral("cut.jpg"));
    WriteFile(cut, Cut(Encoded(Detailed(), "JPEG"), 0.5));

    const Run run = Command({QStringLiteral("--name"), SetName, Pictures()});
    EXPECT_EQ(run.code, 1);
    // The size in the message is the one the header declares, 20000 x 20000, although the encoded
    // picture is 96 x 64.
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
    // Opening a pipe for reading waits until someone opens it for writing, and nobody does here. A
    // run that opened one without looking first would hang instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = QDir(Pictures()).filePath(QStringLiteral("a-odkaz.jpg"));
    // The link has a picture's suffix and lies in the folder, while the pipe behind it has
    // neither. The type of the link's target has to be looked at, not just the name.
    ASSERT_TRUE(QFile::link(pipe, link));
    const QString inFolder = QDir(Pictures()).filePath(QStringLiteral("b-roura.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(inFolder).constData(), 0600), 0);
    const QString why = QStringLiteral(" – je to roura (FIFO), ne obyčejný soubor");

    Run run = Command({QStringLiteral("--name"), SetName, Pictures()});
    // The folder has 32 good pictures besides the pipes, so the set is made, and the skipped files
    // are still reported on the error stream.
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(link) + why)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(inFolder) + why));

    run = Command({QStringLiteral("--name"), SetName, pipe});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(pipe) + why)) << run.err.toStdString();

    // The back is one particular file that was asked for, so it is not skipped as a face would be:
    // the run fails although there are enough faces.
    run = Command({QStringLiteral("--name"), SetName, QStringLiteral("--back"), link, Pictures()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Obrázek rubu „%1“ nelze načíst: je to roura")
                                     .arg(QDir::toNativeSeparators(link))))
        << run.err.toStdString();
}

TEST(MakeSetNames, FolderNameIsASafeFileNameOfTheSetName)
{
    // Accents go, letters become small, and a run of other characters becomes one hyphen, with
    // none left at either end. "../../etc/passwd" thus gives "etc-passwd", which cannot lead out
    // of the sets folder. A name with nothing left falls back to "sada", and a long one is cut to
    // 60 characters.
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
    // "img_9" comes before "IMG_10" because 9 is less than 10 and case does not count. "x007" and
    // "x7b" both hold the value 7, so what follows the digits decides, and 70 comes last.
    const QStringList written{"IMG_10.jpg", "img_9.JPG", "Beta.png", "alfa.png",
                              "x007.gif",   "x7b.gif",   "x70.gif",  "notes.txt"};
    // The files are empty, yet the pictures among them are expected in the list: choosing files
    // goes by their names, and unreadable content is found only when they are read.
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

    // The first 32 of the 34 start checked. Without foto1 there are 31 and no set can be made;
    // checking foto34 brings the number back to 32, with foto33 still left out.
    list->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(create->isEnabled());
    list->item(33)->setCheckState(Qt::Checked);
    ASSERT_TRUE(create->isEnabled());

    QSignalSpy made(&window, &MakeSetWindow::setMade);
    window.CreateSet();
    EXPECT_FALSE(create->isEnabled()); // while the set is being made
    ASSERT_TRUE(WaitFor(made));
    // The signal's first argument is the new set's folder. It is empty when making the set failed,
    // and the reason is then in the message the dialogs recorded.
    const QString folder = made[0][0].toString();
    ASSERT_FALSE(folder.isEmpty())
        << (dialogs.messages.empty() ? std::string() : dialogs.messages[0].text.toStdString());
    EXPECT_EQ(NamesListed(SetsFolder()), QStringList{QStringLiteral("fotky")});
    // The faces are the checked rows in list order: face 1 is foto2 and face 32 is foto34. The
    // sample near the corner also shows that the picture fills the face up to its edges.
    EXPECT_EQ(QImage(QDir(folder).filePath(QStringLiteral("1.bmp"))).pixelColor(8, 8), ColourOf(2));
    EXPECT_EQ(QImage(QDir(folder).filePath(QStringLiteral("32.bmp"))).pixelColor(8, 8),
              ColourOf(34));
}

TEST_F(MakeSet, ThumbnailsAndTheBackHaveAPixelOfTheirOwnForEveryPixelOfTheScreen)
{
    WritePictures(Pictures(), 2);
    const QString picture = QDir(Pictures()).filePath(QStringLiteral("foto1.png"));
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        // The scale is set before the window is built, so the back drawn during construction is
        // already subject to it.
        const ScreenScale scale(ratio);
        ScriptedDialogs dialogs;
        MakeSetWindow window(paths_, dialogs);
        auto* back = window.findChild<QLabel*>(QStringLiteral("lbRub"));
        ASSERT_TRUE(back);
        // Rounded up so that a fraction of a pixel is still covered: a label 75 wide at a ratio of
        // 1.5 needs 113 pixels, not 112.
        const int side = qCeil(back->width() * ratio);
        const auto expectSharp = [&](const QPixmap& pixmap) {
            EXPECT_EQ(pixmap.size(), QSize(side, side));
            EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
        };
        // Checked twice, for the generated back the window starts with and then for one read from
        // a file, since both must fit the screen.
        expectSharp(back->pixmap());
        window.SetBackFile(picture);
        expectSharp(back->pixmap());
        EXPECT_EQ(back->pixmap().toImage().pixelColor(side / 2, side / 2), ColourOf(1));

        QSignalSpy shown(&window, &MakeSetWindow::picturesShown);
        window.ShowPictures({Pictures()});
        ASSERT_TRUE(WaitFor(shown));
        auto* list = window.findChild<QListWidget*>(QStringLiteral("lvObrazky"));
        ASSERT_EQ(list->count(), 2);
        for (int row = 0; row < list->count(); ++row) {
            const QIcon icon = list->item(row)->icon();
            // Exactly one size, and the right one: a second or a smaller pixmap in the icon could
            // be picked and stretched when the list is painted.
            EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(side, side)});
            const QPixmap shownAt = icon.pixmap(list->iconSize(), ratio);
            expectSharp(shownAt);
            EXPECT_EQ(shownAt.toImage().pixelColor(side / 2, side / 2), ColourOf(row + 1));
        }
    }
}

TEST_F(MakeSet, NamesAreComposedBeforeTheyAreCheckedAndStored)
{
    // "Dovolená" as a Mac writes a folder's name: "a" and a combining acute accent.
    const QString decomposed = QStringLiteral("Dovolena\u0301 2026");
    // Makes sure the two spellings really differ; if the source text were composed by an editor,
    // the test would pass without proving anything.
    ASSERT_NE(decomposed, SetName);
    WritePictures(Pictures(), 32);
    const Run run = Command({QStringLiteral("--name"), decomposed, Pictures()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(NamesListed(SetsFolder()), QStringList{SetName});
    QFile ini(QDir(SetsFolder()).filePath(QStringLiteral("dovolena-2026/set.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The code page has one byte for the composed letter and none for a combining accent, so
    // finding these bytes shows that the name was composed before it was encoded.
    EXPECT_TRUE(ini.readAll().contains(EncodeCp1250(QStringLiteral("Name=") + SetName)));

    // What cannot be stored is named as it shows: whole with its accents, an accent alone on a
    // dotted circle, and an invisible character by its code, never as itself.
    const struct {
        QString name;
        QString listed;
    } refused[] = {
        {QStringLiteral("Dovolena\u0301 na Сахалине"), QStringLiteral("Сахлине")},
        {QStringLiteral("Ska\u0303la"), QStringLiteral("ã")},
        {QStringLiteral("Sq\u0303 a\u0323"), QStringLiteral("q\u0303\u1ea1")},
        {QStringLiteral("\u0301Léto"), QStringLiteral("\u25cc\u0301")},
        {QStringLiteral("Léto\u200b2026"), QStringLiteral("neviditelný znak U+200B")},
        {QStringLiteral("\u202eotéL"), QStringLiteral("neviditelný znak U+202E")},
        {QStringLiteral("Léto 😀\ufe0f\u2003"), QStringLiteral("😀\ufe0f, neviditelný znak U+2003")},
    };
    for (const auto& c : refused) {
        try {
            SetMaker::CheckName(c.name);
            // Reports a name that was wrongly accepted without ending the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted " << c.name.toStdString();
        } catch (const KartixError& error) {
            EXPECT_TRUE(error.Message().contains(QStringLiteral("neumí uložit: ") + c.listed))
                << error.what();
            EXPECT_TRUE(AllVisible(error.Message())) << error.what();
        }
    }
}

TEST_F(MakeSet, WriteFailuresSayWhyInCzechAndNameTheChosenFolder)
{
    WritePictures(Pictures(), 32);
    const QStringList files = SetPictures::Files({Pictures()});
    const QString folder = QDir::toNativeSeparators(SetsFolder());
    // Each case makes the writing of one file fail with one errno value. The expected text names
    // the folder the user chose, not the hidden work folder in which the file was really being
    // written, and calls set.ini a file but the bitmaps pictures.
    const struct {
        int error;
        QString at;
        QString message;
    } cases[] = {
        {ENOSPC, QStringLiteral("2.bmp"),
         QStringLiteral("Obrázek „2.bmp“ nelze zapsat do složky „%1“: disk je plný.").arg(folder)},
        {ENOSPC, QStringLiteral("set.ini"),
         QStringLiteral("Soubor „set.ini“ nelze zapsat do složky „%1“: disk je plný.").arg(folder)},
        {EDQUOT, QStringLiteral("0.bmp"),
         QStringLiteral("Obrázek „0.bmp“ nelze zapsat do složky „%1“: vyčerpali jste místo, které "
                        "máte na disku vyhrazené.")
             .arg(folder)},
        {EROFS, QStringLiteral("0.bmp"),
         QStringLiteral("Obrázek „0.bmp“ nelze zapsat do složky „%1“: disk je jen pro čtení.")
             .arg(folder)},
        {EACCES, QStringLiteral("32.bmp"),
         QStringLiteral("Obrázek „32.bmp“ nelze zapsat do složky „%1“: nemáte potřebné "
                        "oprávnění.")
             .arg(folder)},
        {EPERM, QStringLiteral("1.bmp"),
         QStringLiteral("Obrázek „1.bmp“ nelze zapsat do složky „%1“: nemáte potřebné "
                        "oprávnění.")
             .arg(folder)},
        {ENOENT, QStringLiteral("1.bmp"),
         QStringLiteral("Obrázek „1.bmp“ nelze zapsat do složky „%1“: soubor nebo složka "
                        "neexistuje.")
             .arg(folder)},
        // Rarer reasons in the system's own words, in the language of the user's locale.
        {EIO, QStringLiteral("1.bmp"),
         QStringLiteral("Obrázek „1.bmp“ nelze zapsat do složky „%1“: %2.")
             .arg(folder, QString::fromLocal8Bit(std::strerror(EIO)))},
    };
    for (const auto& c : cases) {
        SetMaker maker(SetsFolder());
        // Only the file of this case fails. Files written before it, or at the same time on other
        // threads, are real and must be gone when Create has raised its error.
        maker.SetWriteStep([&](const QString& path, const QByteArray& bytes) {
            return QFileInfo(path).fileName() == c.at ? c.error
                                                      : SetMaker::WriteNewFile(path, bytes);
        });
        EXPECT_EQ(CreateError(maker, files), c.message);
        EXPECT_TRUE(AllEntries(SetsFolder()).isEmpty())
            << AllEntries(SetsFolder()).join(u' ').toStdString();
    }

    // And as the system really refuses: an output folder below a file, one that no one may
    // write into (for root too, whose file access is checked as nobody's here).
    const QString file = root_.filePath(QStringLiteral("soubor"));
    WriteFile(file, "x");
    // The parent of this path is a plain file, so the system itself refuses to create the folder,
    // with no write step put in between.
    const QString belowFile = QDir(file).filePath(QStringLiteral("sady"));
    EXPECT_EQ(CreateError(SetMaker(belowFile), files),
              QStringLiteral("Složku „%1“ nelze vytvořit: část cesty není složka.")
                  .arg(QDir::toNativeSeparators(belowFile)));

    const QString locked = root_.filePath(QStringLiteral("zamcena"));
    ASSERT_TRUE(QDir().mkpath(locked));
    // Group and others alike, since root's group may be the folders' group.
    QFile::setPermissions(root_.path(),
                          QFile::permissions(root_.path()) | QFile::ExeGroup | QFile::ExeOther);
    // Everyone may list and enter the folder but no one may write, not even its owner, so an
    // ordinary user running the test is refused in the same way.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    QString message;
    {
        // The narrow scope gives the thread its own access back before the checks read the folder
        // and before the fixture deletes it.
        const FileAccessAsNobody nobody;
        message = CreateError(SetMaker(locked), files);
    }
    EXPECT_EQ(message, QStringLiteral("Do složky „%1“ nelze zapisovat: nemáte potřebné oprávnění.")
                           .arg(QDir::toNativeSeparators(locked)));
    EXPECT_TRUE(AllEntries(locked).isEmpty());
}

TEST_F(MakeSet, QuitSignalStopsTheRunRemovesItsWorkAndReachesTheProgramAfterwards)
{
    const struct {
        int signal;
        bool ignored;
    } cases[] = {{SIGTERM, false}, {SIGINT, false}, {SIGHUP, false}, {SIGHUP, true}};
    WritePictures(Pictures(), 32);
    const QStringList files = SetPictures::Files({Pictures()});
    for (const auto& c : cases) {
        int handed = 0;
        const QuitSignals quit([&] { ++handed; });
        if (c.ignored)
            std::signal(c.signal, SIG_IGN);
        SetMaker maker(SetsFolder());
        std::atomic<int> written = 0;
        maker.SetWriteStep([&](const QString& path, const QByteArray& bytes) {
            if (++written == 5)
                std::raise(c.signal);
            return SetMaker::WriteNewFile(path, bytes);
        });
        const QString error = CreateError(maker, files);
        for (int round = 0; round < 100 && handed == 0; ++round)
            QCoreApplication::processEvents();
        if (c.ignored) {
            // As under nohup: the signal means nothing to the program, and the set is made.
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            EXPECT_EQ(handed, 0);
            EXPECT_EQ(NamesListed(SetsFolder()), QStringList{SetName});
            QDir(SetsFolder()).removeRecursively();
            continue;
        }
        EXPECT_EQ(error, QStringLiteral("Vytváření sady bylo přerušeno.")) << c.signal;
        // The write that raised it is finished, and no other is begun, however many threads
        // have read their pictures meanwhile.
        EXPECT_EQ(written, 5) << "signal " << c.signal;
        EXPECT_TRUE(AllEntries(SetsFolder()).isEmpty())
            << AllEntries(SetsFolder()).join(u' ').toStdString();
        EXPECT_EQ(handed, 1) << "signal " << c.signal;
    }
}

TEST_F(MakeSet, WorkFoldersOfAKilledRunGoAndThoseOfARunningOneStay)
{
    QDir().mkpath(SetsFolder());
    // The waits take as long as the holders do, however slow the machine: a holder that ends
    // ends the wait, and one that hangs is left to the test's own timeout.
    const auto hold = [&](QProcess& holder) {
        holder.start(QStringLiteral(KARTIX_WORKFOLDER_HOLDER), {SetsFolder()});
        while (!holder.canReadLine() && holder.waitForReadyRead(-1)) {
        }
        return QFile::decodeName(holder.readLine().trimmed());
    };
    const auto kill = [](QProcess& holder) {
        holder.kill();
        return holder.waitForFinished(-1);
    };
    QProcess running;
    QProcess killed;
    QProcess killedAfterRename;
    const QString held = hold(running);
    const QString left = hold(killed);
    const QString moved = hold(killedAfterRename);
    ASSERT_TRUE(QFileInfo::exists(QDir(held).filePath(QStringLiteral("1.bmp"))));
    ASSERT_TRUE(kill(killed) && kill(killedAfterRename));
    ASSERT_TRUE(QFileInfo::exists(QDir(left).filePath(QStringLiteral("1.bmp"))));
    // Killed after its set was moved into place: only the lock is left.
    ASSERT_TRUE(QDir(moved).removeRecursively());
    ASSERT_TRUE(QFileInfo::exists(moved + QStringLiteral(".lock")));

    // An older maker's folder that has no lock, and what is not a work folder of ours.
    const QString unlocked = QDir(SetsFolder()).filePath(QStringLiteral(".nova-sada-Ab12Cd"));
    QDir().mkpath(unlocked);
    WriteFile(QDir(unlocked).filePath(QStringLiteral("7.bmp")), "BM");
    const QString elsewhere = root_.filePath(QStringLiteral("jinde"));
    QDir().mkpath(elsewhere);
    WriteFile(QDir(elsewhere).filePath(QStringLiteral("1.bmp")), "BM");
    ASSERT_TRUE(
        QFile::link(elsewhere, QDir(SetsFolder()).filePath(QStringLiteral(".nova-sada-L1nk00"))));
    QDir().mkpath(QDir(SetsFolder()).filePath(QStringLiteral(".nova-sada-moje")));
    const QSet<QString> notOurs{QStringLiteral(".nova-sada-L1nk00"),
                                QStringLiteral(".nova-sada-moje")};

    ScriptedDialogs dialogs;
    const MakeSetWindow window(paths_, dialogs);
    const QStringList remaining = AllEntries(SetsFolder());
    EXPECT_EQ(QSet<QString>(remaining.begin(), remaining.end()),
              (notOurs + QSet<QString>{QFileInfo(held).fileName(),
                                       QFileInfo(held).fileName() + QStringLiteral(".lock")}))
        << remaining.join(u' ').toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(held).filePath(QStringLiteral("1.bmp"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(elsewhere).filePath(QStringLiteral("1.bmp"))));

    // A run that ends as it should takes its work folder with it.
    running.closeWriteChannel();
    ASSERT_TRUE(running.waitForFinished(-1));
    EXPECT_EQ(running.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(running.exitCode(), 0);
    const QStringList last = AllEntries(SetsFolder());
    EXPECT_EQ(QSet<QString>(last.begin(), last.end()), notOurs) << last.join(u' ').toStdString();
}

TEST_F(MakeSet, LongListsOfUnreadableFilesShowAFewNamesACountAndAllOnDemand)
{
    WritePictures(Pictures(), 32);
    ScriptedDialogs dialogs;
    MakeSetWindow window(paths_, dialogs);
    QSignalSpy shown(&window, &MakeSetWindow::picturesShown);
    window.ShowPictures({Pictures()});
    ASSERT_TRUE(WaitFor(shown));
    // isVisible() is false for any child of a hidden window, so the checks of the label need the
    // window on the screen.
    window.show();
    auto* label = window.findChild<QLabel*>(QStringLiteral("lbChyby"));
    auto* details = window.findChild<QPushButton*>(QStringLiteral("btnChyby"));
    auto* files = window.findChild<UnreadableFiles*>();
    ASSERT_TRUE(label && details && files);
    EXPECT_FALSE(label->isVisible());
    // The room needed while there is no error to show, taken as the measure for every later
    // comparison.
    const QSize plain = window.minimumSizeHint();

    const auto names = [](int count) {
        QStringList list;
        for (int k = 1; k <= count; ++k)
            list << QStringLiteral("/home/hráč/Obrázky/pokažené/soubor-%1.jpg").arg(k);
        return list;
    };
    const struct {
        QStringList files;
        qsizetype named;
    } cases[] = {
        {names(1), 1},
        {names(9), 9}, // "a další 4" would need another form of the word: all are named
        {names(10), 5},
        {names(10000), 5},
    };
    const auto checkRoom = [&] {
        // However many and however long: the window needs no more room than a few lines.
        const QSize needed = window.minimumSizeHint();
        EXPECT_LE(needed.width(), plain.width()) << label->text().toStdString();
        EXPECT_LE(needed.height(), plain.height() + 3 * label->fontMetrics().height())
            << label->text().toStdString();
    };
    const auto listed = [&] {
        QStringList lines;
        // The click opens a modal dialog and returns only when it is closed, so the step that
        // reads the list must be queued before the click.
        dialogs.modalSteps.push_back([&](QDialog& dialog) {
            lines = dialog.findChild<QPlainTextEdit*>(QStringLiteral("teChyby"))
                        ->toPlainText()
                        .split(u'\n');
        });
        details->click();
        EXPECT_EQ(dialogs.shown.back(), QStringLiteral("dlgChyby"));
        return lines;
    };
    // Adds the files one at a time, as they would turn up during reading, so the label has to be
    // right after growing from short to long.
    const auto show = [&](const QStringList& list) {
        files->Clear();
        for (const QString& file : list)
            files->Add(file);
    };
    for (const auto& c : cases) {
        show(c.files);
        const QString text = label->text();
        EXPECT_TRUE(label->isVisible() && details->isVisible());
        for (qsizetype i = 0; i < c.files.size(); ++i) {
            const QString name = QFileInfo(c.files[i]).fileName();
            // The suffix keeps the search exact: "soubor-1.jpg" does not occur in "soubor-10.jpg",
            // so a name counts as shown only when it stands there itself.
            EXPECT_EQ(text.contains(name), i < c.named)
                << name.toStdString() << " in " << text.toStdString();
        }
        // For 10 files 5 are named and the text ends with 5 more; for 10000 it ends with 9995,
        // written with the locale's digit grouping. When all are named, this ending must be
        // missing.
        const QString rest =
            QStringLiteral(" … a dalších %1.").arg(QLocale().toString(c.files.size() - c.named));
        EXPECT_EQ(text.endsWith(rest), c.named < c.files.size()) << text.toStdString();
        checkRoom();
        EXPECT_EQ(listed(), c.files);
    }
    // A name too long for the window is shortened in the middle, and whole in the list.
    const QString longName = QStringLiteral("/tmp/") + QString(300, u'x') + QStringLiteral(".jpg");
    show({longName});
    // Both ends of the name survive, so its suffix can still be read, and only the middle gives
    // way to the ellipsis.
    EXPECT_TRUE(label->text().contains(QStringLiteral("x…x")) &&
                label->text().endsWith(QStringLiteral("x.jpg.")))
        << label->text().toStdString();
    checkRoom();
    EXPECT_EQ(listed(), QStringList{longName});

    files->Clear();
    EXPECT_FALSE(label->isVisible());

    // The window hands on what it could not read, with the reason.
    const QString broken = QDir(Pictures()).filePath(QStringLiteral("rozbity.png"));
    WriteFile(broken, "not a picture");
    // The spy still holds the signal of the first load, and WaitFor would return at once without
    // waiting for the second.
    shown.clear();
    window.ShowPictures({Pictures()});
    ASSERT_TRUE(WaitFor(shown));
    ASSERT_EQ(files->Lines().size(), 1);
    EXPECT_TRUE(
        files->Lines()[0].startsWith(QDir::toNativeSeparators(broken) + QStringLiteral(" – ")))
        << files->Lines()[0].toStdString();
    // The separator is 3 characters long, so a longer line means that a reason really follows it.
    EXPECT_GT(files->Lines()[0].size(), QDir::toNativeSeparators(broken).size() + 3);
    EXPECT_TRUE(label->isVisible());
}

TEST_F(MakeSet, AnotherFolderOrClosingTheWindowStopsTheThumbnailsBeingMade)
{
    const QString first = root_.filePath(QStringLiteral("first"));
    WritePictures(first, 40);
    WritePictures(Pictures(), 3);
    const struct {
        const char* what;
        std::function<void(MakeSetWindow&)> stop;
        QStringList shownAfter;
    } cases[] = {
        {"another folder",
         [&](MakeSetWindow& window) { window.ShowPictures({Pictures()}); },
         {"foto1.png", "foto2.png", "foto3.png"}},
        {"closing the window", [](MakeSetWindow& window) { window.close(); }, {}},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        QThreadPool pool;
        // With one thread the pictures are read one after another, so holding the first read keeps
        // the other 39 waiting in the queue.
        pool.setMaxThreadCount(1);
        MakeSetWindow window(paths_, dialogs);
        window.SetThreadPool(&pool);
        // The two semaphores fix the order across threads: one tells the test that a read has
        // begun, the other keeps that read from ending until the test allows it.
        QSemaphore reading;
        QSemaphore gate;
        std::atomic<int> readOfFirst = 0;
        window.SetReadStep([&](const QString& file, int size) {
            // The first picture of the first folder is held until the thumbnails are stopped.
            if (file.startsWith(first) && ++readOfFirst == 1) {
                reading.release();
                gate.acquire();
            }
            return PictureReader::Read(file, size);
        });
        QSignalSpy shown(&window, &MakeSetWindow::picturesShown);
        window.show();

        window.ShowPictures({first});
        // Waits until the pool's thread is inside the first read, so the stop always comes in the
        // middle of the work and never before it has begun.
        reading.acquire();
        c.stop(window);
        // Released only after the stop, so the first picture is finished when its result is no
        // longer wanted.
        gate.release();
        // No read is running after this, and the events processed next deliver results that are
        // already queued. A late result from the first folder would therefore be in the list by
        // the time it is checked.
        pool.waitForDone();
        QCoreApplication::processEvents();
        if (!c.shownAfter.isEmpty()) {
            ASSERT_TRUE(WaitFor(shown)) << c.what;
        }

        // Only the picture already being read was finished; the other 39 were dropped without
        // being opened.
        EXPECT_EQ(readOfFirst, 1) << c.what;
        auto* list = window.findChild<QListWidget*>(QStringLiteral("lvObrazky"));
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        // Both folders use the same file names, so it is the number of rows that tells them apart:
        // 3 for the new folder, where leftovers of the first would add more, and none after
        // closing.
        EXPECT_EQ(names, c.shownAfter) << c.what;
    }
}

} // namespace

// A two with an unreadable picture goes whole, so the pairs after it keep their partners.
TEST_F(MakeSet, CommandPairsThePicturesTwoByTwoAndPassesOverATwoItCannotReadWhole)
{
    const QStringList arguments{QStringLiteral("--pairs"), QStringLiteral("--name"), SetName,
                                Pictures()};
    const auto foto = [&](int k) {
        return QDir(Pictures()).filePath(QStringLiteral("foto%1.png").arg(k));
    };
    WritePictures(Pictures(), 65);
    WriteFile(foto(5), "not a picture");
    const Run odd = Command(arguments);
    EXPECT_EQ(odd.code, 1);
    EXPECT_TRUE(odd.err.contains(QStringLiteral("lichý počet (65)"))) << odd.err.toStdString();
    ASSERT_TRUE(QFile::remove(foto(65)));
    const Run tooFew = Command(arguments);
    EXPECT_EQ(tooFew.code, 1);
    EXPECT_TRUE(tooFew.err.contains(QStringLiteral("jen 31"))) << tooFew.err.toStdString();
    EXPECT_TRUE(tooFew.err.contains(QDir::toNativeSeparators(foto(6)))) << "its partner goes too";
    EXPECT_TRUE(AllEntries(SetsFolder()).isEmpty());

    for (int k = 65; k <= 66; ++k)
        ASSERT_TRUE(Plain(ColourOf(k)).save(foto(k)));
    const Run run = Command(arguments);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString folder = QDir(SetsFolder()).filePath(QStringLiteral("dovolena-2026"));
    for (const auto& [file, colour] :
         {std::pair{"2.bmp", 3}, std::pair{"2k.bmp", 4}, std::pair{"3.bmp", 7},
          std::pair{"3k.bmp", 8}, std::pair{"32k.bmp", 66}}) {
        EXPECT_EQ(QImage(QDir(folder).filePath(QLatin1StringView(file))).pixelColor(256, 256),
                  ColourOf(colour))
            << file;
    }
    TIntList folders;
    folders.Add(folder);
    const QList<PictureSetEntry> entries = ReadSetNames(folders, SetFolder::OwnLanguage);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries[0].partners);
    TPictureSet set;
    set.LoadFromFolder(folder);
    set.LoadPartners(folder);
    EXPECT_FALSE(set.Partner(32).IsNull());
}

TEST_F(MakeSet, WindowMakesASetOfPairsFromTheFirst64PicturesTakenTwoByTwo)
{
    WritePictures(Pictures(), 66);
    ScriptedDialogs dialogs;
    MakeSetWindow window(paths_, dialogs);
    QSignalSpy shown(&window, &MakeSetWindow::picturesShown);
    window.ShowPictures({Pictures()});
    ASSERT_TRUE(WaitFor(shown));
    auto* pairs = window.findChild<QCheckBox*>(QStringLiteral("chbDvojice"));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lvObrazky"));
    auto* create = window.findChild<QPushButton*>(QStringLiteral("btnVytvorit"));
    auto* choice = window.findChild<QLabel*>(QStringLiteral("lbVyber"));
    ASSERT_TRUE(pairs && list && create && choice);
    EXPECT_TRUE(choice->text().contains(QStringLiteral("32 z 66")));
    auto* keepAll = window.findChild<QCheckBox*>(QStringLiteral("chkVsechny"));
    ASSERT_NE(keepAll, nullptr);
    keepAll->click();
    EXPECT_FALSE(pairs->isEnabled()) << "a set of pairs has no faces past its 32 pairs";
    keepAll->click();
    EXPECT_TRUE(pairs->isEnabled());
    pairs->click();
    EXPECT_FALSE(keepAll->isEnabled());
    EXPECT_TRUE(choice->text().contains(QStringLiteral("64 z 66")));
    EXPECT_EQ(list->item(63)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(64)->checkState(), Qt::Unchecked);
    ASSERT_TRUE(create->isEnabled());
    // The player's own choice stays when the kind of set changes.
    list->item(0)->setCheckState(Qt::Unchecked);
    list->item(64)->setCheckState(Qt::Checked);
    pairs->click();
    EXPECT_FALSE(create->isEnabled()) << "64 pictures are not the 32 of a plain set";
    pairs->click();
    ASSERT_TRUE(create->isEnabled());

    QSignalSpy made(&window, &MakeSetWindow::setMade);
    window.CreateSet();
    ASSERT_TRUE(WaitFor(made));
    const QString folder = made[0][0].toString();
    ASSERT_FALSE(folder.isEmpty())
        << (dialogs.messages.empty() ? std::string() : dialogs.messages[0].text.toStdString());
    EXPECT_EQ(QImage(QDir(folder).filePath(QStringLiteral("1.bmp"))).pixelColor(8, 8), ColourOf(2));
    EXPECT_EQ(QImage(QDir(folder).filePath(QStringLiteral("1k.bmp"))).pixelColor(8, 8),
              ColourOf(3));
    EXPECT_EQ(QImage(QDir(folder).filePath(QStringLiteral("32k.bmp"))).pixelColor(8, 8),
              ColourOf(65));
}

TEST_F(MakeSet, WindowKeepsAllThePicturesChosenWhenAskedAndTheGameReadsTheFacesPast32)
{
    WritePictures(Pictures(), 40);
    ScriptedDialogs dialogs;
    MakeSetWindow window(paths_, dialogs);
    QSignalSpy shown(&window, &MakeSetWindow::picturesShown);
    window.ShowPictures({Pictures()});
    ASSERT_TRUE(WaitFor(shown));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lvObrazky"));
    auto* create = window.findChild<QPushButton*>(QStringLiteral("btnVytvorit"));
    auto* keepAll = window.findChild<QCheckBox*>(QStringLiteral("chkVsechny"));
    auto* chosen = window.findChild<QLabel*>(QStringLiteral("lbVyber"));
    ASSERT_TRUE(list && create && keepAll && chosen);
    ASSERT_EQ(list->count(), 40);
    keepAll->click();
    EXPECT_TRUE(chosen->text().contains(QStringLiteral("40 z 40"))) << chosen->text().toStdString();
    EXPECT_TRUE(create->isEnabled());
    list->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(create->isEnabled()) << "39 are enough";
    keepAll->click();
    EXPECT_TRUE(chosen->text().contains(QStringLiteral("32 z 40")));
    keepAll->click();
    for (int row = 0; row < 9; ++row)
        list->item(row)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(create->isEnabled()) << "31 are too few";
    list->item(0)->setCheckState(Qt::Checked);
    ASSERT_TRUE(create->isEnabled());

    QSignalSpy made(&window, &MakeSetWindow::setMade);
    window.CreateSet();
    ASSERT_TRUE(WaitFor(made));
    const QString folder = made[0][0].toString();
    ASSERT_FALSE(folder.isEmpty())
        << (dialogs.messages.empty() ? std::string() : dialogs.messages[0].text.toStdString());
    EXPECT_EQ(SetFolder(folder).FacesPresent(), 32);

    // Every picture of a larger choice.
    for (int row = 0; row < 40; ++row)
        list->item(row)->setCheckState(Qt::Checked);
    QSignalSpy madeAgain(&window, &MakeSetWindow::setMade);
    window.CreateSet();
    ASSERT_TRUE(WaitFor(madeAgain));
    const QString larger = madeAgain[0][0].toString();
    ASSERT_FALSE(larger.isEmpty());
    EXPECT_EQ(SetFolder(larger).FacesPresent(), 40);
    EXPECT_EQ(QImage(QDir(larger).filePath(QStringLiteral("40.bmp"))).pixelColor(8, 8),
              ColourOf(40));
    TPictureSet set;
    set.LoadFaces(larger, {33, 40});
    EXPECT_FALSE(set.Items(40).SourceSize().isEmpty());
}
