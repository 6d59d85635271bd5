// SPDX-License-Identifier: MIT
#include "AtomicFile.h"

#include "core/KartixError.h"
#include "core/SystemReason.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Saves a file by following the links in its path to the real file, creating a randomly named file
// in that file's folder, letting the caller's write step fill it, and then syncing, closing and
// renaming it in that order. Failures leave through Fail as a KartixError, while a scope guard
// unlinks the unfinished file. A separate cleanup deletes old files whose guard never ran. Both
// sides build names from the same marker and letter count, so what a save creates is what the
// cleanup recognises.
const QString TempMarker = QStringLiteral(".kartix-save-");
constexpr int TempLetters = 6;
// Links in a row that are followed at most, as the system does.
constexpr int MaxLinks = 40;

// Callers pass the path they were given, not the link target or the temporary name, so the message
// shows the file the user knows.
[[noreturn]] void Fail(const QString& path, const QString& reason)
{
    throw KartixError(QCoreApplication::translate("IniFile", "Soubor „%1“ nelze uložit: %2")
                          .arg(QDir::toNativeSeparators(path), reason));
}

QString NotARegularFile()
{
    return QCoreApplication::translate("IniFile", "na jeho místě je něco jiného než soubor");
}

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// The file a save replaces: path itself, or where its links lead.
QString Target(const QString& path)
{
    QString target = path;
    // The counter holds the links followed so far: 40 in a row are followed, and a 41st raises
    // ELOOP, which also ends a circle of links.
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(Encoded(target).constData(), &status) != 0) {
            // A name that does not exist yet is a valid target; for a dangling link the file is
            // created where the link points.
            if (errno == ENOENT)
                return target;
            Fail(path, SystemReason(errno));
        }
        if (!S_ISLNK(status.st_mode)) {
            if (!S_ISREG(status.st_mode))
                Fail(path, NotARegularFile());
            if (target != path && status.st_uid != ::geteuid())
                Fail(path, QCoreApplication::translate("IniFile",
                                                       "odkaz vede k souboru, který vám nepatří"));
            return target;
        }
        if (links == MaxLinks)
            Fail(path, SystemReason(ELOOP));
        const QFileInfo link(target);
        target = link.symLinkTarget();
        if (target.isEmpty())
            Fail(path, SystemReason(ENOENT));
    }
}

QString RandomLetters()
{
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString text;
    for (int i = 0; i < TempLetters; ++i)
        text += letters[QRandomGenerator::global()->bounded(static_cast<int>(letters.size()))];
    return text;
}

} // namespace

void AtomicFile::Replace(const QString& path, const QByteArray& bytes, const WriteStep& write)
{
    const QString target = Target(path);
    const QFileInfo info(target);
    struct stat old {};
    const bool exists = ::stat(Encoded(target).constData(), &old) == 0;
    int fd = -1;
    QString temp;
    // Only a name already taken leads to another try with new letters; any other error ends the
    // save at once.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        // The folder is that of the resolved target, because rename cannot move a file between
        // file systems.
        temp = info.dir().filePath(u'.' + info.fileName() + TempMarker + RandomLetters());
        // The system's mask gives a new file the user's usual modes.
        fd = ::open(Encoded(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0666);
        if (fd < 0 && errno != EEXIST)
            Fail(path, SystemReason(errno));
    }
    if (fd < 0)
        Fail(path, SystemReason(EEXIST));
    // Set up only once open has created the file, so a name that belongs to someone else is never
    // unlinked.
    auto removeTemp = qScopeGuard([&temp] { ::unlink(Encoded(temp).constData()); });
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Fail(path, file.errorString());
    }
    if (exists)
        ::fchmod(fd, old.st_mode & 07777);
    // Unbuffered, every write reaches the system at once and reports a full disk itself.
    if (!write(file, bytes) || file.error() != QFileDevice::NoError)
        Fail(path, file.errorString());
    // Must come before the rename, or a crash could leave the new name on data that never reached
    // the disk.
    if (::fsync(fd) != 0)
        Fail(path, SystemReason(errno));
    file.close();
    if (::rename(Encoded(temp).constData(), Encoded(target).constData()) != 0)
        Fail(path, SystemReason(errno));
    removeTemp.dismiss();
}

QString AtomicFile::TempNamePattern(const QString& namePattern)
{
    // The caller's pattern goes in without a group around it, so one with alternatives must bring
    // its own.
    return QStringLiteral(R"(\.)") + namePattern + QRegularExpression::escape(TempMarker) +
           QStringLiteral("[A-Za-z0-9]{%1}").arg(TempLetters);
}

void AtomicFile::RemoveLeftovers(const QString& folder, const QString& namePattern)
{
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(TempNamePattern(namePattern)));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(
        -std::chrono::duration_cast<std::chrono::seconds>(LeftoverAge).count());
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QByteArray file = Encoded(dir.filePath(name));
        struct stat status {};
        // lstat looks at a link itself, which is then no regular file and is left alone.
        if (::lstat(file.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid() ||
            QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec, Qt::UTC) > before)
            continue;
        ::unlink(file.constData());
    }
}
