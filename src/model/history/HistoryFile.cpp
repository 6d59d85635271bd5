// SPDX-License-Identifier: MIT
#include "HistoryFile.h"

#include "core/Cp1250.h"
#include "core/DateTime.h"
#include "core/KartixError.h"
#include "core/RegionalFormats.h"
#include "history/VysledkyHry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRegularExpression>

#include <filesystem>
#include <utility>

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

// What follows the history's name in the names of the files beside it: the temporary file of
// a save, a pending file and the temporary file of a pending file's save.
const QString SaveTempSuffix = QStringLiteral(R"(\.[A-Za-z0-9]{6})");
const QString PendingSuffix = QStringLiteral(R"(\.pending\.[0-9]{1,9})");
const QString PendingTempSuffix = PendingSuffix + SaveTempSuffix;

// The regular files beside fileName named as fileName followed by the suffix pattern.
QFileInfoList Beside(const QString& fileName, const QString& suffix)
{
    const QFileInfo info(fileName);
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(info.fileName()) + suffix));
    QFileInfoList found;
    for (const QFileInfo& entry : info.dir().entryInfoList(QDir::Files | QDir::Hidden)) {
        if (pattern.match(entry.fileName()).hasMatch())
            found.append(entry);
    }
    return found;
}

// Removes the temporary files that a save cut short by a crash or a kill left behind; only
// the holder of the lock under which they are written may do so.
void RemoveLeftovers(const QString& fileName, const QString& suffix)
{
    for (const QFileInfo& entry : Beside(fileName, suffix))
        QFile::remove(entry.filePath());
}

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

} // namespace

HistoryFile::HistoryFile(const RegionalFormats& formats) : formats_(formats) {}

int HistoryFile::ReadGames(const IniFile& ini, const GameSink& sink) const
{
    for (int g = 0;; ++g) {
        const QString section = SectionName(g);
        const int boardSize = ini.ReadInteger(section, QStringLiteral("BoardSize"), -1);
        if (boardSize == -1)
            return g;
        auto record = std::make_unique<TVysledekHry>();
        record->BoardSize = boardSize;
        record->PictureSetName = ini.ReadString(section, QStringLiteral("PictureSet"), QString());
        const StoredDateTime start = ReadDateTime(ini, formats_, section, "GameStart");
        const StoredDateTime end = ReadDateTime(ini, formats_, section, "GameEnd");
        record->GameStart = start.value;
        record->GameStartText = start.unreadText;
        record->GameEnd = end.value;
        record->GameEndText = end.unreadText;
        for (int j = 0;; ++j) {
            const int score = ini.ReadInteger(section, ScoreKey(j), -1);
            if (score == -1)
                break;
            THrac* player = record->Players.Add();
            player->SetName(
                ini.ReadString(section, NameKey(j), QStringLiteral("{Hráč č.%1}").arg(j + 1)));
            player->SetScore(score);
        }
        sink(std::move(record));
    }
}

bool HistoryFile::ReadGames(const QString& fileName, const GameSink& sink) const
{
    // Checked before reading, so that memory stays bounded whatever lies there; anything but
    // a regular file (a folder, a pipe) is not read at all.
    const QFileInfo info(fileName);
    if (!info.isFile())
        return true;
    if (info.size() > MaxFileSize)
        return false;
    return ReadGames(IniFile::Read(fileName, MaxFileSize), sink) > 0 || info.size() == 0;
}

QStringList HistoryFile::ReadPendingGames(const QString& fileName, QSet<QString>& keys,
                                          const GameSink& sink) const
{
    QStringList read;
    for (const QFileInfo& pending : Beside(fileName, PendingSuffix)) {
        const bool readable =
            ReadGames(pending.filePath(), [&](std::unique_ptr<TVysledekHry> game) {
                const QString key = GameKey(*game);
                if (!keys.contains(key)) {
                    keys.insert(key);
                    sink(std::move(game));
                }
            });
        // One that cannot be read stays for the user to look at.
        if (readable)
            read.append(pending.filePath());
    }
    return read;
}

void HistoryFile::MoveAside(const QString& fileName)
{
    const QString backup = fileName + QStringLiteral(".bak");
    std::error_code error;
    if (QFileInfo::exists(backup))
        std::filesystem::rename(backup.toStdString(), (backup + QStringLiteral(".1")).toStdString(),
                                error);
    if (!error)
        std::filesystem::rename(fileName.toStdString(), backup.toStdString(), error);
    if (error)
        throw KartixError(
            QCoreApplication::translate("TVysledkyHry", "Soubor „%1“ nelze přejmenovat: %2")
                .arg(QDir::toNativeSeparators(fileName), QString::fromLocal8Bit(error.message())));
    movedAside_ = backup;
}

void HistoryFile::Load(const QString& fileName, TVysledkyHry& games)
{
    games.Clear();
    known_.clear();
    source_ = fileName;
    movedAside_.clear();
    // Another running game that holds the lock is saving: its temporary file is no leftover,
    // and what lies in the file is its business until our own save takes the lock.
    QLockFile lock(LockFileName(fileName));
    const bool locked = lock.tryLock(0);
    if (locked)
        RemoveLeftovers(fileName, SaveTempSuffix);
    QLockFile pendingLock(PendingLockFileName(fileName));
    if (pendingLock.tryLock(0))
        RemoveLeftovers(fileName, PendingTempSuffix);
    const bool readable = ReadGames(fileName, [&](std::unique_ptr<TVysledekHry> game) {
        known_.append(GameKey(*game));
        games.AddLast(std::move(game));
    });
    // Games kept aside while the file was locked are shown now and written by the next save.
    QSet<QString> keys(known_.cbegin(), known_.cend());
    TVysledkyHry::Records pending;
    ReadPendingGames(fileName, keys, [&](std::unique_ptr<TVysledekHry> game) {
        known_.append(GameKey(*game));
        pending.push_back(std::move(game));
    });
    games.MergeGames(std::move(pending));
    if (!readable && locked) {
        try {
            MoveAside(fileName);
        } catch (const KartixError&) {
            // Left where it is; the next save tries again before it writes.
        }
    }
}

void HistoryFile::Save(const QString& fileName, TVysledkyHry& games,
                       std::chrono::milliseconds lockWait, const IniFile::WriteStep& write)
{
    movedAside_.clear();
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
        if (held > 0)
            --held;
        else
            newer.push_back(std::move(game));
    };
    QSet<QString> inFile;
    const bool readable = ReadGames(fileName, [&](std::unique_ptr<TVysledekHry> game) {
        if (!ours)
            return;
        inFile.insert(GameKey(*game));
        join(std::move(game));
    });
    // A pending game already in the file was merged by a save that ended before it could
    // remove the pending file.
    const QStringList pending = ReadPendingGames(fileName, inFile, join);
    if (!readable)
        MoveAside(fileName);
    games.MergeGames(std::move(newer));

    IniFile ini;
    for (int g = 0; g < games.Count(); ++g)
        WriteGame(ini, g, *games.Items(g));
    if (games.Count() > 0) {
        ini.Save(fileName, write);
    } else if (QFile file(fileName); QFileInfo::exists(fileName) && !file.remove()) {
        throw KartixError(
            QCoreApplication::translate("TVysledkyHry", "Soubor „%1“ nelze smazat: %2")
                .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    }
    for (const QString& merged : pending)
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
    RemoveLeftovers(fileName, PendingTempSuffix);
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
}
