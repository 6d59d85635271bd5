// SPDX-License-Identifier: MIT
#include "RecordsFile.h"

#include "core/AtomicFile.h"
#include "core/KartixError.h"
#include "history/HistoryFile.h"
#include "records/GameRecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QUtf8StringView>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Writes the game records as lines of tab-separated fields and reads them back, joining what the
// file holds with what is in memory. Load and Save both go through Join, which checks the file and
// hands its bytes to Parse; Save then writes the joined records with ToBytes. Both take the same
// lock file, which is freed when they return, and both note in movedAside_ where an unreadable
// file went. Save must join before it writes, or games saved by another running game would be
// lost.
const QByteArray Header = QByteArrayLiteral("Kartix records 1");
const QByteArray ClearedTag = QByteArrayLiteral("Cleared");
const QByteArray GameTag = QByteArrayLiteral("Game");
// Name, score, role and level, in the order in which GameLine writes them and ReadGame reads them.
constexpr int FieldsPerPlayer = 4;
// The tag, the end, the length and the board size.
constexpr int FieldsBeforePlayers = 4;

// Keeps a name within one field of one line, so that Parse can split at line ends and tabs before
// it unescapes anything. Working on single bytes is sound because UTF-8 uses no ASCII byte inside
// a longer character.
QByteArray Escaped(const QString& text)
{
    QByteArray escaped;
    for (const char byte : text.toUtf8()) {
        switch (byte) {
        case '\\': escaped += "\\\\"; break;
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        default: escaped += byte;
        }
    }
    return escaped;
}

// Reverses Escaped and gives none for invalid UTF-8, an unknown escape or a backslash at the end.
// The validity check can come first, because replacing an escape puts one ASCII character in place
// of two.
std::optional<QString> Unescaped(const QByteArray& field)
{
    if (!QUtf8StringView(field).isValidUtf8())
        return std::nullopt;
    if (!field.contains('\\'))
        return QString::fromUtf8(field);
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            bytes += field[i];
            continue;
        }
        // Steps onto the character after the backslash, so that an escaped backslash is not taken
        // for the start of another escape.
        if (++i == field.size())
            return std::nullopt;
        switch (field[i]) {
        case '\\': bytes += '\\'; break;
        case 't': bytes += '\t'; break;
        case 'n': bytes += '\n'; break;
        case 'r': bytes += '\r'; break;
        default: return std::nullopt;
        }
    }
    return QString::fromUtf8(bytes);
}

QByteArray Optional(const std::optional<qint64>& value)
{
    return value ? QByteArray::number(*value) : QByteArrayLiteral("-");
}

// The outer optional tells whether the field could be read, the inner one whether it holds a
// value: "-" gives a filled outer and an empty inner, "12x" an empty outer.
std::optional<std::optional<qint64>> ReadOptional(const QByteArray& field)
{
    if (field == "-")
        return std::optional<qint64>();
    bool ok = false;
    const qint64 value = field.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return std::optional<qint64>(value);
}

// A number that does not fit an int fails in toInt and gives none, just as text does.
std::optional<int> ReadInt(const QByteArray& field, int least)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    if (!ok || value < least)
        return std::nullopt;
    return value;
}

QByteArray GameLine(const RecordedGame& game)
{
    QByteArrayList fields{GameTag, Optional(game.end), Optional(game.seconds),
                          QByteArray::number(game.boardSize)};
    for (const RecordedGame::Player& player : game.players)
        fields << Escaped(player.name) << QByteArray::number(player.score)
               << QByteArray::number(static_cast<int>(player.role))
               << QByteArray::number(player.level);
    return fields.join('\t') + '\n';
}

std::optional<RecordedGame> ReadGame(const QByteArrayList& fields)
{
    // Twelve fields make two players, as 12 - 4 = 8 divides by 4; ten leave a remainder of 2 and
    // are refused. This also keeps every index below within the list.
    if (fields.size() < FieldsBeforePlayers ||
        (fields.size() - FieldsBeforePlayers) % FieldsPerPlayer != 0)
        return std::nullopt;
    RecordedGame game;
    const auto end = ReadOptional(fields[1]);
    const auto seconds = ReadOptional(fields[2]);
    const auto boardSize = ReadInt(fields[3], std::numeric_limits<int>::min());
    // The length is looked at only once it is known to be there; an unknown one is accepted, a
    // negative one is not.
    if (!end || !seconds || !boardSize || (*seconds && **seconds < 0))
        return std::nullopt;
    game.end = *end;
    game.seconds = *seconds;
    game.boardSize = *boardSize;
    for (qsizetype f = FieldsBeforePlayers; f < fields.size(); f += FieldsPerPlayer) {
        const auto name = Unescaped(fields[f]);
        const auto score = ReadInt(fields[f + 1], std::numeric_limits<int>::min());
        const auto role = ReadInt(fields[f + 2], 0);
        const auto level = ReadInt(fields[f + 3], 0);
        // Only 0 and 1 may reach the cast to PlayerRole.
        if (!name || !score || !role || *role > 1 || !level)
            return std::nullopt;
        game.players.append({*name, *score, static_cast<PlayerRole>(*role), *level});
    }
    return game;
}

QString LockFileName(const QString& fileName)
{
    return fileName + QStringLiteral(".lock");
}

// The name goes into a regular expression, so its special characters are escaped: the dot in
// "a.txt" matches only a dot. The folder is left out.
QString NamePattern(const QString& fileName)
{
    return QRegularExpression::escape(QFileInfo(fileName).fileName());
}

[[noreturn]] void CannotSave(const QString& fileName, const QString& reason)
{
    // Both values go into one arg call, so a "%2" within the file name is not taken for the place
    // of the reason.
    throw KartixError(QCoreApplication::translate("TVysledkyHry", "Soubor „%1“ nelze uložit: %2")
                          .arg(QDir::toNativeSeparators(fileName), reason));
}

} // namespace

QByteArray RecordsFile::ToBytes(const GameRecords& records, qint64 maxBytes)
{
    QByteArray bytes = Header + '\n';
    if (records.ClearedAt())
        bytes += ClearedTag + '\t' + QByteArray::number(*records.ClearedAt()) + '\n';
    // Newest first, so that a file at its limit keeps the recent games.
    const std::vector<RecordedGame>& games = records.Games();
    std::vector<std::size_t> order(games.size());
    std::iota(order.begin(), order.end(), 0);
    // Indexes are sorted because the records are const. A game without a known end counts as the
    // oldest and is the first to be left out; equal ends keep the order of the records.
    std::stable_sort(order.begin(), order.end(), [&games](std::size_t a, std::size_t b) {
        return games[a].end.value_or(std::numeric_limits<qint64>::min()) >
               games[b].end.value_or(std::numeric_limits<qint64>::min());
    });
    for (const std::size_t index : order) {
        const QByteArray line = GameLine(games[index]);
        // Stops at the first line that does not fit instead of trying shorter ones, so no older
        // game is kept in place of a newer one. With a limit of 100, 90 bytes and a line of 20 end
        // the loop.
        if (bytes.size() + line.size() > maxBytes)
            break;
        bytes += line;
    }
    return bytes;
}

bool RecordsFile::Parse(const QByteArray& bytes, GameRecords& records)
{
    QByteArrayList lines = bytes.split('\n');
    // Every line ends in a newline, so a whole file splits into an empty last part. A file cut off
    // within a line has text there and is refused.
    if (lines.isEmpty() || lines.front() != Header || !lines.back().isEmpty())
        return false;
    lines.removeLast();
    // All or nothing: a file that is wrong in one place is not trusted in the others.
    std::optional<qint64> clearedAt;
    std::vector<RecordedGame> games;
    games.reserve(static_cast<std::size_t>(lines.size()));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArrayList fields = lines[i].split('\t');
        if (fields.front() == ClearedTag && fields.size() == 2) {
            const auto at = ReadOptional(fields[1]);
            if (!at || !*at)
                return false;
            // Of several clearings the latest counts; for the first one value_or compares the time
            // with itself.
            clearedAt = std::max(clearedAt.value_or(**at), **at);
            continue;
        }
        if (fields.front() != GameTag)
            return false;
        std::optional<RecordedGame> game = ReadGame(fields);
        if (!game)
            return false;
        games.push_back(std::move(*game));
    }
    // The clearing goes in before the games, because Add turns away those that ended before it. Up
    // to here the records are untouched, so a refused text leaves them as they were.
    records.MergeClearedAt(clearedAt);
    for (RecordedGame& game : games)
        records.Add(std::move(game));
    return true;
}

RecordsFile::Contents RecordsFile::Join(const QString& fileName, GameRecords& records)
{
    const QFileInfo info(fileName);
    // A link whose target is gone does not exist for QFileInfo, yet something occupies the name.
    // It counts as unreadable, not as missing.
    if (!info.exists() && !info.isSymLink())
        return Contents::Missing;
    // Checked before reading, so that memory stays bounded whatever lies there.
    if (!info.isFile() || info.size() > MaxFileSize)
        return Contents::Unreadable;
    const std::optional<QByteArray> bytes = IniFile::ReadBytes(fileName, MaxFileSize);
    if (!bytes || !Parse(*bytes, records))
        return Contents::Unreadable;
    return Contents::Games;
}

RecordsFile::Contents RecordsFile::Load(const QString& fileName, GameRecords& records)
{
    movedAside_.clear();
    QLockFile lock(LockFileName(fileName));
    // Does not wait: loading goes on without the lock, but then neither removes leftovers nor
    // moves the file.
    const bool locked = lock.tryLock(0);
    if (locked)
        AtomicFile::RemoveLeftovers(QFileInfo(fileName).path(), NamePattern(fileName));
    const Contents contents = Join(fileName, records);
    // Only a regular file is the records' to move; while another game saves, it is left to it.
    if (contents == Contents::Unreadable && locked && QFileInfo(fileName).isFile()) {
        try {
            bool replaced = false;
            movedAside_ = HistoryFile::MoveToCopy(fileName, replaced);
        } catch (const KartixError&) {
            // Left where it is; the next save tries again before it writes.
        }
    }
    return contents;
}

void RecordsFile::Save(const QString& fileName, GameRecords& records,
                       std::chrono::milliseconds lockWait, const IniFile::WriteStep& write)
{
    movedAside_.clear();
    QLockFile lock(LockFileName(fileName));
    if (!lock.tryLock(lockWait))
        CannotSave(fileName,
                   lock.error() == QLockFile::LockFailedError
                       ? QCoreApplication::translate("TVysledkyHry", "zamkla ho jiná spuštěná hra")
                       : QCoreApplication::translate("TVysledkyHry", "nelze vytvořit zámek"));
    // Runs under the lock, so no other game that takes it can save between this reading and the
    // writing below. The joined games stay in the caller's records even when the save fails later.
    if (Join(fileName, records) == Contents::Unreadable) {
        if (!QFileInfo(fileName).isFile())
            CannotSave(fileName, QCoreApplication::translate(
                                     "IniFile", "na jeho místě je něco jiného než soubor"));
        bool replaced = false;
        // Not caught here, unlike in Load: if the move raises an error, Replace is not reached and
        // the unreadable file is not overwritten.
        movedAside_ = HistoryFile::MoveToCopy(fileName, replaced);
    }
    // Records that never held a game leave no file, as an empty history leaves none.
    if (records.Count() == 0 && !records.ClearedAt() && !QFileInfo::exists(fileName))
        return;
    AtomicFile::Replace(fileName, ToBytes(records), write);
}
