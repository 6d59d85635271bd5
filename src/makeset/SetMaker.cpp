// SPDX-License-Identifier: MIT
#include "SetMaker.h"

#include "DeferredQuitSignals.h"
#include "SetPictures.h"
#include "WorkFolder.h"
#include "bitmaps/BitmapHeader.h"
#include "core/Cp1250.h"
#include "core/IniFile.h"
#include "core/KartixError.h"
#include "core/SystemReason.h"
#include "sets/PictureSet.h"
#include "sets/SetFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTextBoundaryFinder>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <numeric>
#include <optional>
#include <unistd.h>

namespace {

// Longer folder names are cut; the set's name itself is kept whole in set.ini.
constexpr qsizetype MaxFolderName = 60;
// Numbers tried after a taken folder name before giving up.
constexpr int MaxFolderNumber = 1000;
// The side the finished set's pictures are loaded at to check it.
constexpr int CheckSize = 16;
// Twos of pictures read at once for a set of pairs: enough for every core, few in memory.
constexpr qsizetype PairBatch = 8;

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The picture as a 24-bit bitmap file, byte for byte as Qt's writer makes it, but without the
// 32-bit copy of the whole picture that writer makes first, nor a growing buffer.
QByteArray BitmapBytes(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const qsizetype row = (qsizetype(rgb.width()) * 3 + 3) / 4 * 4;
    const qsizetype headers = BitmapHeader::FileHeaderSize + BitmapHeader::InfoHeaderSize;
    QByteArray bytes(headers + row * rgb.height(), '\0');
    char* const file = bytes.data();
    const auto put16 = [&](int at, quint16 value) { qToLittleEndian(value, file + at); };
    const auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, file + at); };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, quint32(bytes.size()));
    put32(10, quint32(headers));
    put32(14, BitmapHeader::InfoHeaderSize);
    put32(18, quint32(rgb.width()));
    put32(22, quint32(rgb.height()));
    put16(26, 1);  // planes
    put16(28, 24); // bits a pixel
    put32(30, BitmapHeader::BiRgb);
    put32(34, quint32(row * rgb.height()));
    put32(38, quint32(rgb.dotsPerMeterX()));
    put32(42, quint32(rgb.dotsPerMeterY()));
    // Bottom row first, each pixel blue, green, red.
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* from = rgb.constScanLine(rgb.height() - 1 - y);
        char* to = file + headers + y * row;
        for (int x = 0; x < rgb.width(); ++x, from += 3, to += 3) {
            to[0] = char(from[2]);
            to[1] = char(from[1]);
            to[2] = char(from[0]);
        }
    }
    return bytes;
}

// Characters that show nothing by themselves or nothing a reader could name: controls, format
// characters, blanks and line separators, and code points without a glyph of their own.
bool Invisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

// The characters of the name that code page 1250 lacks, as a player can read them: each
// visible one whole with its accents, an accent without a letter on a dotted circle, and an
// invisible one by its code.
QString ForeignCharacters(const QString& name)
{
    QStringList visible;
    QStringList invisible;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    for (qsizetype start = 0, end = graphemes.toNextBoundary(); end > start;
         start = end, end = graphemes.toNextBoundary()) {
        const QString grapheme = name.mid(start, end - start);
        if (FitCp1250(grapheme) == grapheme)
            continue;
        QString shown;
        for (const char32_t c : grapheme.toUcs4()) {
            if (!Invisible(c)) {
                shown += QString::fromUcs4(&c, 1);
                continue;
            }
            const QString code = SetMaker::tr("neviditelný znak U+%1")
                                     .arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'));
            if (!invisible.contains(code))
                invisible << code;
        }
        if (!shown.isEmpty() && QChar::isMark(shown.toUcs4().front()))
            shown.prepend(QChar(0x25CC));
        if (!shown.isEmpty() && !visible.contains(shown))
            visible << shown;
    }
    if (!visible.isEmpty())
        invisible.prepend(visible.join(QString()));
    return invisible.join(QStringLiteral(", "));
}

// The name as a message quotes it: invisible characters marked, and a long name shortened in
// the middle, so that the message box stays narrow enough for the screen.
QString Shown(const QString& name)
{
    constexpr qsizetype Head = 50;
    constexpr qsizetype Tail = 20;
    QString shown;
    for (const char32_t c : name.toUcs4()) {
        const bool blank = QChar::category(c) == QChar::Separator_Space;
        shown += Invisible(c) && !blank ? QString(QChar::ReplacementCharacter)
                                        : QString::fromUcs4(&c, 1);
    }
    if (shown.size() <= Head + Tail + 1)
        return shown;
    QStringView head = QStringView(shown).left(Head);
    QStringView tail = QStringView(shown).right(Tail);
    if (head.back().isHighSurrogate())
        head.chop(1);
    if (tail.front().isLowSurrogate())
        tail = tail.sliced(1);
    return head.toString() + u'…' + tail.toString();
}

} // namespace

int SetMaker::WriteNewFile(const QString& path, const QByteArray& bytes)
{
    // Written through the system's own calls, which alone tell why a write failed.
    const int file =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0)
        return errno;
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(file, bytes.constData() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        // A regular file takes nothing more only when the disk has no room left.
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            ::close(file);
            return error;
        }
        done += written;
    }
    return ::close(file) == 0 ? 0 : errno;
}

SetMaker::SetMaker(QString outputFolder) : outputFolder_(std::move(outputFolder)) {}

void SetMaker::CheckName(const QString& typed)
{
    const QString name = typed.normalized(QString::NormalizationForm_C);
    if (name.trimmed().isEmpty())
        throw KartixError(tr("Zadejte název sady."));
    if (const QString foreign = ForeignCharacters(name); !foreign.isEmpty())
        throw KartixError(tr("Název sady „%1“ obsahuje znaky, které hra neumí uložit: %2\n\n"
                             "Použijte písmena české abecedy, číslice a běžná znaménka.")
                              .arg(Shown(name), foreign));
    // The INI rules trim blanks and a pair of quotes and stop at a line end or 2047 characters;
    // the name must come back from set.ini exactly as it was typed.
    IniFile ini;
    ini.WriteString(SetFolder::SetSection, SetFolder::NameKey, name);
    const QString readBack =
        IniFile::Parse(ini.ToBytes())
            .ReadString(SetFolder::SetSection, SetFolder::NameKey, SetFolder::NoName);
    if (readBack != name || name == SetFolder::NoName)
        throw KartixError(tr("Název sady „%1“ nelze použít: nesmí začínat ani končit mezerou nebo "
                             "uvozovkami, obsahovat konec řádku ani být delší než %2 znaků.")
                              .arg(Shown(name))
                              .arg(IniFile::MaxValueLength));
}

QString SetMaker::FolderName(const QString& name)
{
    QString folder;
    for (const QChar c : name.normalized(QString::NormalizationForm_KD)) {
        if (c.isMark())
            continue;
        if (c.isLetterOrNumber() && c.unicode() < 128)
            folder += c.toLower();
        else if (!folder.isEmpty() && !folder.endsWith(u'-'))
            folder += u'-';
    }
    folder = folder.left(MaxFolderName);
    while (folder.endsWith(u'-'))
        folder.chop(1);
    return folder.isEmpty() ? QStringLiteral("sada") : folder;
}

bool SetMaker::Interrupted() const
{
    return (cancelled_ && cancelled_->load()) || DeferredQuitSignals::Arrived();
}

void SetMaker::SetFaceLimit(int limit)
{
    faceLimit_ = std::clamp(limit, SetFolder::FaceCount, SetFolder::MaxFaceCount);
}

QStringList SetMaker::WriteFaces(const QStringList& files, const FaceWrite& write) const
{
    // A file's face number is known once every file before it is read; until then its picture
    // waits here. Files are taken up roughly in order, so only a few ever wait. Numbered
    // pictures queue for writing, and every reader writes what is queued before it reads the
    // next file: the pictures held stay about one a reader, however fast the files are read.
    struct Shared {
        QMutex mutex;
        QList<std::optional<PictureReader::Result>> results;
        qsizetype next = 0;
        int numbered = 0;
        QList<std::pair<int, QImage>> queued;
        QStringList refused;
        QString failure;
    } shared;
    shared.results.resize(files.size());
    const auto stopped = [&] {
        return !shared.failure.isEmpty() || shared.numbered >= faceLimit_ || Interrupted();
    };
    const auto writeQueued = [&] {
        for (;;) {
            std::pair<int, QImage> face;
            {
                const QMutexLocker lock(&shared.mutex);
                if (shared.queued.isEmpty())
                    return;
                face = shared.queued.takeFirst();
            }
            if (const QString failure = write(face.second, face.first); !failure.isEmpty()) {
                const QMutexLocker lock(&shared.mutex);
                if (shared.failure.isEmpty())
                    shared.failure = failure;
            }
        }
    };
    QList<qsizetype> indexes(files.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    // Not Qt's global pool, whose threads a window's painting waits for.
    QThreadPool readers;
    QtConcurrent::blockingMap(&readers, indexes, [&](qsizetype index) {
        writeQueued();
        {
            const QMutexLocker lock(&shared.mutex);
            if (stopped())
                return;
        }
        PictureReader::Result result = read_(files[index], SetPictures::PictureSize);
        {
            const QMutexLocker lock(&shared.mutex);
            shared.results[index] = std::move(result);
            while (shared.next < files.size() && shared.results[shared.next]) {
                const PictureReader::Result& ready = *shared.results[shared.next];
                if (ready.picture.isNull())
                    shared.refused << SetPictures::Describe(files[shared.next], ready.reason);
                else if (shared.numbered < faceLimit_)
                    shared.queued.append({++shared.numbered, ready.picture});
                shared.results[shared.next].reset();
                ++shared.next;
            }
        }
        writeQueued();
    });
    if (Interrupted())
        throw KartixError(tr("Vytváření sady bylo přerušeno."));
    if (!shared.failure.isEmpty())
        throw KartixError(shared.failure);
    if (shared.numbered < SetPictures::FaceCount)
        throw KartixError(SetPictures::TooFewMessage(shared.numbered, shared.refused));
    return shared.refused;
}

QStringList SetMaker::WritePairs(const QStringList& files, const FaceWrite& writeFace,
                                 const FaceWrite& writePartner) const
{
    if (files.size() % 2 != 0)
        throw KartixError(tr("Obrázky dvojic se berou po dvou, ale souborů je lichý počet (%1): "
                             "poslednímu chybí druhý obrázek dvojice.")
                              .arg(files.size()));
    QStringList refused;
    int numbered = 0;
    QThreadPool readers;
    for (qsizetype first = 0; first < files.size() && numbered < SetPictures::FaceCount;
         first += 2 * PairBatch) {
        if (Interrupted())
            throw KartixError(tr("Vytváření sady bylo přerušeno."));
        const QStringList batch = files.mid(first, 2 * PairBatch);
        const QList<PictureReader::Result> read =
            QtConcurrent::blockingMapped(&readers, batch, [this](const QString& file) {
                return read_(file, SetPictures::PictureSize);
            });
        for (qsizetype i = 0; i + 1 < read.size() && numbered < SetPictures::FaceCount; i += 2) {
            const PictureReader::Result& face = read[i];
            const PictureReader::Result& partner = read[i + 1];
            if (face.picture.isNull() || partner.picture.isNull()) {
                for (qsizetype j : {i, i + 1}) {
                    refused << SetPictures::Describe(
                        batch[j], read[j].picture.isNull()
                                      ? read[j].reason
                                      : tr("druhý obrázek dvojice nelze načíst"));
                }
                continue;
            }
            ++numbered;
            for (const QString& failure :
                 {writeFace(face.picture, numbered), writePartner(partner.picture, numbered)}) {
                if (!failure.isEmpty())
                    throw KartixError(failure);
            }
        }
    }
    if (Interrupted())
        throw KartixError(tr("Vytváření sady bylo přerušeno."));
    if (numbered < SetPictures::FaceCount)
        throw KartixError(
            tr("Sada dvojic potřebuje %1 dvojic obrázků, které lze načíst; takových dvojic je "
               "jen %2.")
                .arg(SetPictures::FaceCount)
                .arg(numbered) +
            (refused.isEmpty() ? QString() : QStringLiteral("\n\n") + refused.join(u'\n')));
    return refused;
}

QString SetMaker::Create(const QString& typedName, const QImage& back, const QStringList& files,
                         QStringList* skipped) const
{
    const QString name = typedName.normalized(QString::NormalizationForm_C);
    CheckName(name);
    if (back.isNull())
        throw KartixError(tr("Chybí obrázek rubu karet."));

    std::error_code made;
    std::filesystem::create_directories(QFile::encodeName(outputFolder_).toStdString(), made);
    if (made)
        throw KartixError(tr("Složku „%1“ nelze vytvořit: %2.")
                              .arg(Native(outputFolder_), SystemReason(made.value())));
    WorkFolder::RemoveLeftovers(outputFolder_);
    // Made first, so that a quit signal is raised again only once the work folder is gone.
    const DeferredQuitSignals quitSignals;
    WorkFolder work(outputFolder_);
    const auto stopOnQuit = [] {
        if (DeferredQuitSignals::Arrived())
            throw KartixError(tr("Vytváření sady bylo přerušeno."));
    };
    // The messages name the folder the player chose: the work folder is gone when they are read.
    const auto write = [&](const QString& file, const QByteArray& bytes, const char* message) {
        stopOnQuit();
        if (const int error = write_(work.FilePath(file), bytes))
            throw KartixError(tr(message).arg(file, Native(outputFolder_), SystemReason(error)));
    };

    const int total = pairs_ ? SetPictures::FaceCount * 2 + 2
                             : std::max<int>(SetPictures::FaceCount,
                                             std::min<qsizetype>(faceLimit_, files.size())) +
                                   2;
    std::atomic<int> done = 0;
    const auto report = [&] {
        const int now = ++done;
        if (progress_)
            progress_(now, total);
    };
    // The faces are encoded on many threads but written one at a time, each only while the run
    // goes on: once a quit signal or the cancel came, the write under way is the last one, however
    // many threads read. A face left unwritten is no failure; the run ends as interrupted.
    QMutex writing;
    const auto writePicture = [&](const QImage& picture, const QString& file) {
        const QByteArray bytes =
            BitmapBytes(PictureReader::Square(picture, SetPictures::PictureSize));
        const QMutexLocker lock(&writing);
        if (Interrupted())
            return QString();
        if (const int error = write_(work.FilePath(file), bytes))
            return tr("Obrázek „%1“ nelze zapsat do složky „%2“: %3.")
                .arg(file, Native(outputFolder_), SystemReason(error));
        report();
        return QString();
    };
    const auto writeFace = [&](const QImage& picture, int number) {
        return writePicture(picture, SetFolder::PictureFileName(number));
    };
    const auto writePartner = [&](const QImage& picture, int number) {
        return writePicture(picture, SetFolder::PartnerFileName(number));
    };
    stopOnQuit();
    if (const QString failure = writeFace(back, 0); !failure.isEmpty())
        throw KartixError(failure);
    const QStringList passedOver =
        pairs_ ? WritePairs(files, writeFace, writePartner) : WriteFaces(files, writeFace);
    if (skipped)
        *skipped = passedOver;
    // set.ini last: until it is there, no catalogue would name the folder.
    IniFile ini;
    ini.WriteString(SetFolder::SetSection, SetFolder::NameKey, name);
    write(SetFolder::IniFileName, ini.ToBytes(),
          QT_TR_NOOP("Soubor „%1“ nelze zapsat do složky „%2“: %3."));

    // The game's own loader reads the set once; what it cannot load is not handed to it. It
    // reads every byte but keeps the pictures small, so checking costs next to no memory.
    try {
        TPictureSet check;
        check.SetPictureBound(QSize(CheckSize, CheckSize));
        check.LoadFromFolder(work.Path());
        if (pairs_)
            check.LoadPartners(work.Path());
        // And the faces past 32, which only a game of the whole set's faces reads.
        QList<int> more;
        for (int face = SetFolder::FaceCount + 1; face <= SetFolder(work.Path()).FacesPresent();
             ++face)
            more.append(face);
        if (!more.isEmpty())
            check.LoadFaces(work.Path(), more);
    } catch (const KartixError& error) {
        QString reason = error.Message();
        reason.replace(Native(work.Path()) + QDir::separator(), QString());
        throw KartixError(tr("Nová sada se nedá načíst: %1").arg(reason));
    }
    stopOnQuit();
    report();

    // Only now, complete and checked, may the set be what other accounts see.
    work.SetUsualMode();
    const QString base = QDir(outputFolder_).filePath(FolderName(name));
    for (int number = 1; number <= MaxFolderNumber; ++number) {
        const QString target =
            number == 1 ? base : base + QLatin1Char('-') + QString::number(number);
        const QFileInfo existing(target);
        if (existing.exists() || existing.isSymLink())
            continue;
        // The rename never replaces a folder that appeared meanwhile; the next number is tried.
        if (QDir().rename(work.Path(), target)) {
            work.Release();
            return target;
        }
        if (!QFileInfo(target).exists())
            throw KartixError(tr("Sadu nelze přesunout do složky „%1“.").arg(Native(target)));
    }
    throw KartixError(tr("Ve složce „%1“ už je příliš mnoho sad nazvaných „%2“.")
                          .arg(Native(outputFolder_), FolderName(name)));
}
