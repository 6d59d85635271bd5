// SPDX-License-Identifier: MIT
#include "HistoryFile.h"

#include "core/AtomicFile.h"
#include "core/Cp1250.h"
#include "core/DateTime.h"
#include "core/KartixError.h"
#include "core/RegionalFormats.h"
#include "core/SystemReason.h"
#include "history/GameSections.h"
#include "history/VysledkyHry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QString SectionName(int position)
{
    return QStringLiteral("Game") + QString::number(position);
}

QString NameKey(int player)
{
    return QStringLiteral("Player%1Name").arg(player);
}

QString ScoreKey(int player)
{
    return QStringLiteral("Player%1Skore").arg(player);
}

QString LockFileName(const QString& fileName)
{
    return fileName + QStringLiteral(".lock");
}

// Taken only to write a pending file, which holds a few games; it is never held for longer.
QString PendingLockFileName(const QString& fileName)
{
    return fileName + QStringLiteral(".pending.lock");
}

constexpr std::chrono::milliseconds PendingLockWait{1000};

// What follows the history's name in the name of a pending file.
const QString PendingSuffix = QStringLiteral(R"(\.pending\.[0-9]{1,9})");

QString NamePattern(const QString& fileName)
{
    return QRegularExpression::escape(QFileInfo(fileName).fileName());
}

// The regular files beside fileName whose names match the pattern.
QFileInfoList Beside(const QString& fileName, const QString& namePattern)
{
    const QFileInfo info(fileName);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(namePattern));
    QFileInfoList found;
    for (const QFileInfo& entry : info.dir().entryInfoList(QDir::Files | QDir::Hidden)) {
        if (pattern.match(entry.fileName()).hasMatch())
            found.append(entry);
    }
    return found;
}

// Whether anything in the folder other than the file itself bears the file's name: its locks,
// its pending files, a save's leftovers. With none of them, a load under the locks would
// remove, take in and move aside nothing unless the file itself cannot be read.
bool AnythingBeside(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString name = info.fileName();
    const QStringList entries =
        info.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(entries.cbegin(), entries.cend(), [&name](const QString& entry) {
        return entry != name && entry.contains(name);
    });
}

// Renames without replacing what turned up under the new name meanwhile, where the file
// system can tell.
bool RenameToFree(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat status {};
    return ::lstat(target.constData(), &status) != 0 && errno == ENOENT &&
           ::rename(source.constData(), target.constData()) == 0;
}

[[noreturn]] void CannotRename(const QString& fileName, int error)
{
    throw KartixError(
        QCoreApplication::translate("TVysledkyHry", "Soubor „%1“ nelze přejmenovat: %2")
            .arg(QDir::toNativeSeparators(fileName), SystemReason(error)));
}

// Moves the file to the first free name of "<name>.bak", "<name>.bak.1" …, or over the oldest
// of those that are regular files when none is free; hands back the name.
QString MoveToCopy(const QString& fileName, bool& replaced)
{
    replaced = false;
    QString oldest;
    qint64 oldestTime = 0;
    for (int n = 0; n <= HistoryFile::MaxCopyNumber; ++n) {
        const QString copy =
            fileName + QStringLiteral(".bak") + (n == 0 ? QString() : u'.' + QString::number(n));
        struct stat status {};
        if (::lstat(QFile::encodeName(copy).constData(), &status) != 0) {
            if (errno != ENOENT)
                continue;
            if (RenameToFree(fileName, copy))
                return copy;
            if (errno != EEXIST)
                CannotRename(fileName, errno);
            continue;
        }
        const qint64 time = status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec;
        if (S_ISREG(status.st_mode) && (oldest.isEmpty() || time < oldestTime)) {
            oldest = copy;
            oldestTime = time;
        }
    }
    if (oldest.isEmpty())
        CannotRename(fileName, EEXIST);
    if (::rename(QFile::encodeName(fileName).constData(), QFile::encodeName(oldest).constData()) !=
        0)
        CannotRename(fileName, errno);
    replaced = true;
    return oldest;
}

// Keys of the ways to play, which older versions pass over.
const QString FacesFromWholeSetKey = QStringLiteral("FacesFromWholeSet");
const QString MissLookKey = QStringLiteral("MissLook");
const QString PausedSecondsKey = QStringLiteral("PausedSeconds");

// One game as the same text for the same start, end, set and players.
QString GameKey(const TVysledekHry& game)
{
    QString key;
    const auto add = [&key](const QString& part) {
        key += QString::number(part.size()) + u':' + part;
    };
    add(QString::number(game.GameStart, 'g', 17));
    add(game.GameStartText.value_or(QString()));
    add(QString::number(game.GameEnd, 'g', 17));
    add(game.GameEndText.value_or(QString()));
    add(game.PictureSetName);
    for (int j = 0; j < game.Players.Count(); ++j) {
        add(game.Players.Items(j)->Name());
        add(QString::number(game.Players.Items(j)->Score()));
    }
    return key;
}

QString UtcKey(const QString& key)
{
    return key + QStringLiteral("Utc");
}

// The form of histories written in a Czech environment, and of every date that the user's
// format cannot carry through the file.
const RegionalFormats& CzechNumeric()
{
    static const RegionalFormats czech(QStringLiteral("%-d.%-m.%Y"), QStringLiteral("%-H:%M:%S"));
    return czech;
}

// What the file gives back for a value written as it is.
QString Reread(const QString& value)
{
    IniFile ini;
    ini.WriteString(QStringLiteral("A"), QStringLiteral("B"), value);
    return IniFile::Parse(ini.ToBytes()).ReadString(QStringLiteral("A"), QStringLiteral("B"), {});
}

// The value to write for a text that the file should give back exactly: quoted where it would
// otherwise lose blanks or quotation marks.
QString Verbatim(const QString& text)
{
    return Reread(text) == text ? text : u'"' + text + u'"';
}

double WholeSeconds(double dateTime)
{
    return EncodeDateTime(DateOf(dateTime),
                          QTime::fromMSecsSinceStartOfDay(MSecsOfDay(dateTime) / 1000 * 1000));
}

std::optional<double> FromUtcText(const QString& text)
{
    const QDateTime utc = QDateTime::fromString(text, Qt::ISODate);
    if (!utc.isValid() || utc.timeSpec() == Qt::LocalTime)
        return std::nullopt;
    return WholeSeconds(DateTimeFromQt(utc.toLocalTime()));
}

// The moment in ISO 8601 UTC, where it comes back as the same local time.
std::optional<QString> UtcText(double dateTime)
{
    const double whole = WholeSeconds(dateTime);
    const QString text =
        QDateTime(DateOf(whole), QTime::fromMSecsSinceStartOfDay(MSecsOfDay(whole)))
            .toUTC()
            .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
    const std::optional<double> back = FromUtcText(text);
    return back && *back == whole ? std::optional(text) : std::nullopt;
}

// The date-time as text in the user's formats where code page 1250 holds that text and the
// file gives the same time back, else in the Czech numeric form.
QString StoredText(const RegionalFormats& formats, double dateTime)
{
    const QString text = formats.DateTimeToText(dateTime);
    if (FitCp1250(text) == text) {
        const std::optional<double> back = formats.TextToDateTime(Reread(text));
        if (back && *back == WholeSeconds(dateTime))
            return text;
    }
    return CzechNumeric().DateTimeToText(dateTime);
}

struct StoredDateTime {
    double value = 0;
    std::optional<QString> unreadText;
};

// The UTC key first, then the text in the user's formats and in the Czech numeric form. A
// missing key gives 0.
StoredDateTime ReadDateTime(const IniFile& ini, const RegionalFormats& formats,
                            const QString& section, const QString& key)
{
    const std::optional<double> utc = FromUtcText(ini.ReadString(section, UtcKey(key), {}));
    if (utc && UtcText(*utc))
        return {*utc, std::nullopt};
    const QString missing = QStringLiteral("\n");
    const QString text = ini.ReadString(section, key, missing);
    if (text == missing)
        return {};
    if (const auto value = formats.TextToDateTime(text))
        return {*value, std::nullopt};
    if (const auto value = CzechNumeric().TextToDateTime(text))
        return {*value, std::nullopt};
    return {0, text};
}

// Hands games to merge on to the history in batches, so that no more than about its capacity
// of them wait in memory however many a file holds; all when asked to finish.
void MergeBatch(TVysledkyHry& games, TVysledkyHry::Records& batch, bool finish)
{
    const auto limit = static_cast<std::size_t>(std::max(games.MaxCount(), 64));
    if (finish || (games.MaxCount() >= 0 && batch.size() >= limit)) {
        games.MergeGames(std::move(batch));
        batch.clear();
    }
}

} // namespace

HistoryFile::HistoryFile(const RegionalFormats& formats) : formats_(formats) {}

QString HistoryFile::MoveToCopy(const QString& fileName, bool& replaced)
{
    return ::MoveToCopy(fileName, replaced);
}

std::unique_ptr<TVysledekHry> HistoryFile::ReadGame(const IniFile& ini, int position) const
{
    const QString section = SectionName(position);
    const int boardSize = ini.ReadInteger(section, QStringLiteral("BoardSize"), -1);
    if (boardSize == -1)
        return nullptr;
    auto record = std::make_unique<TVysledekHry>();
    record->BoardSize = boardSize;
    record->PictureSetName = ini.ReadString(section, QStringLiteral("PictureSet"), QString());
    record->Pairing = ini.ReadInteger(section, QStringLiteral("Pairing"), 0);
    const StoredDateTime start = ReadDateTime(ini, formats_, section, "GameStart");
    const StoredDateTime end = ReadDateTime(ini, formats_, section, "GameEnd");
    record->GameStart = start.value;
    record->GameStartText = start.unreadText;
    record->GameEnd = end.value;
    record->GameEndText = end.unreadText;
    record->FacesFromWholeSet = ini.ReadInteger(section, FacesFromWholeSetKey, 0) == 1;
    const int look = ini.ReadInteger(section, MissLookKey, 0);
    if (look == static_cast<int>(MissLookCode::FourSeconds) ||
        look == static_cast<int>(MissLookCode::UntilInput))
        record->MissLook = static_cast<MissLookCode>(look);
    record->PausedSeconds = std::max(0, ini.ReadInteger(section, PausedSecondsKey, 0));
    for (int j = 0;; ++j) {
        const int score = ini.ReadInteger(section, ScoreKey(j), -1);
        if (score == -1)
            break;
        THrac* player = record->Players.Add();
        player->SetName(
            ini.ReadString(section, NameKey(j), QStringLiteral("{Hráč č.%1}").arg(j + 1)));
        player->SetScore(score);
    }
    return record;
}

int HistoryFile::ReadGames(const IniFile& ini, const GameSink& sink) const
{
    for (int g = 0;; ++g) {
        std::unique_ptr<TVysledekHry> record = ReadGame(ini, g);
        if (!record)
            return g;
        sink(std::move(record));
    }
}

HistoryFile::Contents HistoryFile::ReadGames(const QString& fileName, const GameSink& sink) const
{
    // Checked before reading, so that memory stays bounded whatever lies there; anything but
    // a regular file (a folder, a pipe, a device) is not read at all.
    const QFileInfo info(fileName);
    if (!info.isFile())
        return info.exists() ? Contents::NotAFile : Contents::Games;
    if (info.size() > MaxFileSize)
        return Contents::Unreadable;
    const std::optional<QByteArray> bytes = IniFile::ReadBytes(fileName, MaxFileSize);
    // A section at a time, so that the file's games never take memory all at once.
    const GameSections sections(bytes.value_or(QByteArray()));
    int count = 0;
    while (std::unique_ptr<TVysledekHry> record = ReadGame(sections.Section(count), count)) {
        sink(std::move(record));
        ++count;
    }
    return count > 0 || info.size() == 0 ? Contents::Games : Contents::Unreadable;
}

HistoryFile::PendingFiles HistoryFile::ReadPendingGames(const QString& fileName,
                                                        QSet<QString>& keys,
                                                        const GameSink& sink) const
{
    PendingFiles files;
    for (const QFileInfo& pending : Beside(fileName, NamePattern(fileName) + PendingSuffix)) {
        const Contents contents =
            ReadGames(pending.filePath(), [&](std::unique_ptr<TVysledekHry> game) {
                const QString key = GameKey(*game);
                if (!keys.contains(key)) {
                    keys.insert(key);
                    sink(std::move(game));
                }
            });
        if (contents == Contents::Games)
            files.read.append(pending.filePath());
        else if (contents == Contents::Unreadable)
            files.unreadable.append(pending.filePath());
    }
    return files;
}

QString HistoryFile::MoveAside(const QString& fileName)
{
    movedAside_ = MoveToCopy(fileName, replacedCopy_);
    return movedAside_;
}

void HistoryFile::MovePendingAside(const QStringList& unreadable)
{
    // Each is read no more; one that cannot be moved is tried again next time.
    for (const QString& pending : unreadable) {
        try {
            bool replaced = false;
            pendingMovedAside_.append(MoveToCopy(pending, replaced));
        } catch (const KartixError&) {
        }
    }
}

void HistoryFile::Load(const QString& fileName, TVysledkyHry& games)
{
    games.Clear();
    known_.clear();
    source_ = fileName;
    movedAside_.clear();
    replacedCopy_ = false;
    pendingMovedAside_.clear();
    const auto keep = [&](std::unique_ptr<TVysledekHry> game) {
        known_.append(GameKey(*game));
        games.AddLast(std::move(game));
    };
    // Taking the locks writes into the folder and waits for the disk twice, which would hold up
    // every start for what is only needed when something lies beside the history.
    if (!AnythingBeside(fileName)) {
        const Contents contents = ReadGames(fileName, keep);
        notAFile_ = contents == Contents::NotAFile;
        if (contents != Contents::Unreadable)
            return;
    }
    const QString folder = QFileInfo(fileName).path();
    // Another running game that holds the lock is saving: its temporary file is no leftover,
    // and what lies in the file is its business until our own save takes the lock.
    QLockFile lock(LockFileName(fileName));
    const bool locked = lock.tryLock(0);
    if (locked)
        AtomicFile::RemoveLeftovers(folder, NamePattern(fileName));
    QLockFile pendingLock(PendingLockFileName(fileName));
    if (pendingLock.tryLock(0))
        AtomicFile::RemoveLeftovers(folder, NamePattern(fileName) + PendingSuffix);
    const Contents contents = ReadGames(fileName, keep);
    notAFile_ = contents == Contents::NotAFile;
    // Games kept aside while the file was locked are shown now and written by the next save.
    QSet<QString> keys(known_.cbegin(), known_.cend());
    TVysledkyHry::Records pending;
    const PendingFiles pendingFiles =
        ReadPendingGames(fileName, keys, [&](std::unique_ptr<TVysledekHry> game) {
            known_.append(GameKey(*game));
            pending.push_back(std::move(game));
            MergeBatch(games, pending, false);
        });
    MergeBatch(games, pending, true);
    if (locked) {
        MovePendingAside(pendingFiles.unreadable);
        if (contents == Contents::Unreadable) {
            try {
                MoveAside(fileName);
            } catch (const KartixError&) {
                // Left where it is; the next save tries again before it writes.
            }
        }
    }
}

void HistoryFile::Save(const QString& fileName, TVysledkyHry& games,
                       std::chrono::milliseconds lockWait, const IniFile::WriteStep& write)
{
    movedAside_.clear();
    replacedCopy_ = false;
    pendingMovedAside_.clear();
    QLockFile lock(LockFileName(fileName));
    if (!lock.tryLock(lockWait)) {
        KeepAside(fileName, games,
                  lock.error() == QLockFile::LockFailedError
                      ? QCoreApplication::translate("TVysledkyHry", "zamkla ho jiná spuštěná hra")
                      : QCoreApplication::translate("TVysledkyHry", "nelze vytvořit zámek"),
                  write);
        return;
    }
    // The games in the file and in the pending files that it did not hold when last read or
    // written.
    QHash<QString, int> known;
    const bool ours = fileName == source_;
    if (ours) {
        for (const QString& key : std::as_const(known_))
            ++known[key];
    }
    TVysledkyHry::Records newer;
    const auto join = [&](std::unique_ptr<TVysledekHry> game) {
        int& held = known[GameKey(*game)];
        if (held > 0) {
            --held;
        } else {
            newer.push_back(std::move(game));
            MergeBatch(games, newer, false);
        }
    };
    QSet<QString> inFile;
    const Contents contents = ReadGames(fileName, [&](std::unique_ptr<TVysledekHry> game) {
        if (!ours)
            return;
        inFile.insert(GameKey(*game));
        join(std::move(game));
    });
    // Only a file that gave no game is moved, before anything that the pending files add.
    if (contents == Contents::Unreadable)
        MoveAside(fileName);
    // A pending game already in the file was merged by a save that ended before it could
    // remove the pending file.
    const PendingFiles pending = ReadPendingGames(fileName, inFile, join);
    MovePendingAside(pending.unreadable);
    MergeBatch(games, newer, true);

    IniFile ini;
    for (int g = 0; g < games.Count(); ++g)
        WriteGame(ini, g, *games.Items(g));
    if (games.Count() > 0) {
        ini.Save(fileName, write);
    } else if (contents == Contents::NotAFile) {
        // A folder, a pipe or a device in the file's place is not the history's to remove.
        throw KartixError(
            QCoreApplication::translate("TVysledkyHry", "Soubor „%1“ nelze smazat: %2")
                .arg(QDir::toNativeSeparators(fileName),
                     QCoreApplication::translate("IniFile",
                                                 "na jeho místě je něco jiného než soubor")));
    } else if (QFile file(fileName); QFileInfo::exists(fileName) && !file.remove()) {
        throw KartixError(
            QCoreApplication::translate("TVysledkyHry", "Soubor „%1“ nelze smazat: %2")
                .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    }
    for (const QString& merged : pending.read)
        QFile::remove(merged);
    // As the file holds them now: to the second, as the text stores the times.
    known_.clear();
    source_ = fileName;
    ReadGames(ini, [this](std::unique_ptr<TVysledekHry> game) { known_.append(GameKey(*game)); });
}

void HistoryFile::KeepAside(const QString& fileName, const TVysledkyHry& games,
                            const QString& lockProblem, const IniFile::WriteStep& write)
{
    QHash<QString, int> known;
    if (fileName == source_) {
        for (const QString& key : std::as_const(known_))
            ++known[key];
    }
    // The games as the file would give them back, to compare them with what it holds.
    IniFile all;
    for (int g = 0; g < games.Count(); ++g)
        WriteGame(all, g, *games.Items(g));
    IniFile unsaved;
    QStringList keys;
    ReadGames(all, [&](std::unique_ptr<TVysledekHry> game) {
        const QString key = GameKey(*game);
        int& held = known[key];
        if (held > 0) {
            --held;
            return;
        }
        WriteGame(unsaved, static_cast<int>(keys.size()), *game);
        keys.append(key);
    });
    if (keys.isEmpty())
        return;

    QLockFile lock(PendingLockFileName(fileName));
    if (!lock.tryLock(PendingLockWait))
        throw KartixError(
            QCoreApplication::translate("TVysledkyHry", "Soubor „%1“ nelze uložit: %2")
                .arg(QDir::toNativeSeparators(fileName), lockProblem));
    AtomicFile::RemoveLeftovers(QFileInfo(fileName).path(), NamePattern(fileName) + PendingSuffix);
    // Each pending file is written once and removed only by the save that merged it.
    QString pending;
    for (int n = 1;; ++n) {
        pending = fileName + QStringLiteral(".pending.") + QString::number(n);
        const QFileInfo info(pending);
        if (!info.exists() && !info.isSymLink())
            break;
    }
    unsaved.Save(pending, write);
    if (fileName != source_) {
        known_.clear();
        source_ = fileName;
    }
    // So that this game does not add them again when another game has merged them.
    known_.append(keys);
}

void HistoryFile::WriteGame(IniFile& ini, int position, const TVysledekHry& record) const
{
    const QString section = SectionName(position);
    const auto dateText = [&](double dateTime, const std::optional<QString>& unread) {
        return unread ? Verbatim(*unread) : StoredText(formats_, dateTime);
    };
    ini.WriteString(section, QStringLiteral("GameStart"),
                    dateText(record.GameStart, record.GameStartText));
    ini.WriteString(section, QStringLiteral("GameEnd"),
                    dateText(record.GameEnd, record.GameEndText));
    ini.WriteString(section, QStringLiteral("PictureSet"), record.PictureSetName);
    ini.WriteString(section, QStringLiteral("BoardSize"), QString::number(record.BoardSize));
    for (int j = 0; j < record.Players.Count(); ++j) {
        const THrac* player = record.Players.Items(j);
        ini.WriteString(section, NameKey(j), player->Name());
        ini.WriteString(section, ScoreKey(j), QString::number(player->Score()));
    }
    // Keys that older versions pass over, so that the dates no longer hang on the language.
    const auto writeUtc = [&](const QString& key, double dateTime,
                              const std::optional<QString>& unread) {
        if (const std::optional<QString> utc = unread ? std::nullopt : UtcText(dateTime))
            ini.WriteString(section, UtcKey(key), *utc);
    };
    writeUtc(QStringLiteral("GameStart"), record.GameStart, record.GameStartText);
    writeUtc(QStringLiteral("GameEnd"), record.GameEnd, record.GameEndText);
    // Only a game played another way than with two same pictures says how.
    if (record.Pairing != 0)
        ini.WriteString(section, QStringLiteral("Pairing"), QString::number(record.Pairing));
    // Only what differs from the standard game, so that its record stays as it always was.
    if (record.FacesFromWholeSet)
        ini.WriteString(section, FacesFromWholeSetKey, QStringLiteral("1"));
    if (record.MissLook != MissLookCode::TwoSeconds)
        ini.WriteString(section, MissLookKey, QString::number(static_cast<int>(record.MissLook)));
    if (record.PausedSeconds > 0)
        ini.WriteString(section, PausedSecondsKey, QString::number(record.PausedSeconds));
}
