// SPDX-License-Identifier: MIT
#include "SetMaker.h"

#include "DeferredQuitSignals.h"
#include "SetPictures.h"
#include "WorkFolder.h"
#include "core/Cp1250.h"
#include "core/IniFile.h"
#include "core/KartixError.h"
#include "core/SystemReason.h"
#include "sets/PictureSet.h"
#include "sets/SetFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTextBoundaryFinder>
#include <QThreadPool>
#include <QtConcurrent>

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

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QByteArray BitmapBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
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
    // waits here. Files are taken up roughly in order, so only a few ever wait.
    struct Shared {
        QMutex mutex;
        QList<std::optional<PictureReader::Result>> results;
        qsizetype next = 0;
        int numbered = 0;
        QStringList refused;
        QString failure;
    } shared;
    shared.results.resize(files.size());
    const auto stopped = [&] {
        return !shared.failure.isEmpty() || shared.numbered >= faceLimit_ || Interrupted();
    };
    QList<qsizetype> indexes(files.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    // Not Qt's global pool, whose threads a window's painting waits for.
    QThreadPool readers;
    QtConcurrent::blockingMap(&readers, indexes, [&](qsizetype index) {
        {
            const QMutexLocker lock(&shared.mutex);
            if (stopped())
                return;
        }
        PictureReader::Result result = read_(files[index], SetPictures::PictureSize);
        QList<std::pair<int, QImage>> numbered;
        {
            const QMutexLocker lock(&shared.mutex);
            shared.results[index] = std::move(result);
            while (shared.next < files.size() && shared.results[shared.next]) {
                const PictureReader::Result& ready = *shared.results[shared.next];
                if (ready.picture.isNull())
                    shared.refused << SetPictures::Describe(files[shared.next], ready.reason);
                else if (shared.numbered < faceLimit_)
                    numbered.append({++shared.numbered, ready.picture});
                shared.results[shared.next].reset();
                ++shared.next;
            }
        }
        for (const auto& [number, picture] : numbered) {
            if (const QString failure = write(picture, number); !failure.isEmpty()) {
                const QMutexLocker lock(&shared.mutex);
                if (shared.failure.isEmpty())
                    shared.failure = failure;
            }
        }
    });
    if (Interrupted())
        throw KartixError(tr("Vytváření sady bylo přerušeno."));
    if (!shared.failure.isEmpty())
        throw KartixError(shared.failure);
    if (shared.numbered < SetPictures::FaceCount)
        throw KartixError(SetPictures::TooFewMessage(shared.numbered, shared.refused));
    return shared.refused;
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

    const int total =
        std::max<int>(SetPictures::FaceCount, std::min<qsizetype>(faceLimit_, files.size())) + 2;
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
    const auto writeFace = [&](const QImage& picture, int number) {
        const QString file = SetFolder::PictureFileName(number);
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
    stopOnQuit();
    if (const QString failure = writeFace(back, 0); !failure.isEmpty())
        throw KartixError(failure);
    const QStringList passedOver = WriteFaces(files, writeFace);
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
