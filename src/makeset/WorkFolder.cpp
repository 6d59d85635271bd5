// SPDX-License-Identifier: MIT
#include "WorkFolder.h"

#include "core/KartixError.h"
#include "core/SystemReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Prefix = QStringLiteral(".nova-sada-");
const QString LockSuffix = QStringLiteral(".lock");
constexpr int NameLength = 6;
// A folder made inside the work folder only to learn the usual mode.
const QString ModeProbe = QStringLiteral(".mode");
// Random names tried before giving up; a clash with another running maker is already rare.
constexpr int MaxAttempts = 100;

QString RandomName()
{
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString name = Prefix;
    for (int i = 0; i < NameLength; ++i)
        name += letters[QRandomGenerator::global()->bounded(static_cast<int>(letters.size()))];
    return name;
}

// A lock is held for as long as its maker runs, however long it takes; only a lock whose
// process is gone is stale.
std::unique_ptr<QLockFile> Lock(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(folder + LockSuffix);
    lock->setStaleLockTime(0);
    lock->tryLock(0);
    return lock;
}

int MakeFolder(const QString& path)
{
    return ::mkdir(QFile::encodeName(path).constData(), S_IRWXU) == 0 ? 0 : errno;
}

[[noreturn]] void Unwritable(const QString& parent, const QString& reason)
{
    throw KartixError(WorkFolder::tr("Do složky „%1“ nelze zapisovat: %2.")
                          .arg(QDir::toNativeSeparators(parent), reason));
}

} // namespace

WorkFolder::WorkFolder(const QString& parent) : parent_(parent)
{
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        const QString path = QDir(parent).filePath(RandomName());
        // Locked before it exists, so that no other maker ever sees it unlocked.
        std::unique_ptr<QLockFile> lock = Lock(path);
        if (!lock->isLocked()) {
            if (lock->error() == QLockFile::LockFailedError)
                continue;
            // QLockFile does not say why it could not write; the folder itself does.
            const int error = MakeFolder(path);
            if (error == 0)
                ::rmdir(QFile::encodeName(path).constData());
            Unwritable(parent, error == 0 ? tr("nelze v ní vytvořit zámek") : SystemReason(error));
        }
        const int error = MakeFolder(path);
        // Left by a killed run: its stale lock is let go again, and the next run removes it.
        if (error == EEXIST)
            continue;
        if (error != 0)
            Unwritable(parent, SystemReason(error));
        path_ = path;
        lock_ = std::move(lock);
        return;
    }
    Unwritable(parent, tr("nelze v ní vytvořit pracovní složku"));
}

WorkFolder::~WorkFolder()
{
    if (lock_)
        QDir(path_).removeRecursively();
}

QString WorkFolder::FilePath(const QString& name) const
{
    return QDir(path_).filePath(name);
}

void WorkFolder::SetUsualMode()
{
    // The probe inherits from the work folder what the work folder inherited from the parent,
    // and no other account can reach it meanwhile. Reading the umask instead would change it
    // for every thread for a moment, and would miss a default ACL.
    const QByteArray probe = QFile::encodeName(FilePath(ModeProbe));
    struct stat made {};
    int error = ::mkdir(probe.constData(), 0777) == 0 ? 0 : errno;
    if (error == 0) {
        if (::stat(probe.constData(), &made) != 0)
            error = errno;
        ::rmdir(probe.constData());
    }
    if (error == 0 && ::chmod(QFile::encodeName(path_).constData(), made.st_mode & 07777) != 0)
        error = errno;
    if (error != 0)
        Unwritable(parent_, SystemReason(error));
}

void WorkFolder::Release()
{
    lock_.reset();
}

void WorkFolder::RemoveLeftovers(const QString& parent)
{
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(Prefix) + QStringLiteral("[A-Za-z0-9]{%1}(%2)?")
                                                 .arg(NameLength)
                                                 .arg(QRegularExpression::escape(LockSuffix))));
    QSet<QString> folders;
    for (const QString& name : QDir(parent).entryList(QDir::AllEntries | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot)) {
        if (pattern.match(name).hasMatch())
            folders.insert(QDir(parent).filePath(name.left(Prefix.size() + NameLength)));
    }
    for (const QString& folder : std::as_const(folders)) {
        const std::unique_ptr<QLockFile> lock = Lock(folder);
        if (!lock->isLocked())
            continue;
        // Only a real folder of ours; a link is left alone, and so is what it points to.
        const QFileInfo info(folder);
        if (info.isDir() && !info.isSymLink())
            QDir(folder).removeRecursively();
    }
}
