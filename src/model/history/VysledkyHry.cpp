// SPDX-License-Identifier: MIT
#include "VysledkyHry.h"

#include "core/Cp1250.h"
#include "core/DateTime.h"
#include "core/KartixError.h"
#include "core/RegionalFormats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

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

TVysledkyHry::TVysledkyHry(const RegionalFormats& formats) : formats_(formats) {}

bool TVysledkyHry::OverCapacity() const
{
    return maxCount_ >= 0 && Count() > std::max(maxCount_, 1);
}

TVysledekHry* TVysledkyHry::AddFirst()
{
    records_.push_front(std::make_unique<TVysledekHry>());
    TVysledekHry* record = records_.front().get();
    if (OverCapacity())
        records_.pop_back();
    return record;
}

TVysledekHry* TVysledkyHry::AddLast()
{
    records_.push_back(std::make_unique<TVysledekHry>());
    TVysledekHry* record = records_.back().get();
    if (OverCapacity())
        records_.pop_front();
    return record;
}

TVysledekHry* TVysledkyHry::AddGame(int boardSize, const THraci& players, double gameStart,
                                    double gameEnd, const QString& pictureSetName)
{
    TVysledekHry* record = AddFirst();
    record->GameStart = gameStart;
    record->GameEnd = gameEnd;
    record->PictureSetName = pictureSetName;
    record->BoardSize = boardSize;
    for (int i = 0; i < players.Count(); ++i) {
        const THrac* player = players.Items(i);
        THrac* copy = record->Players.Add();
        copy->SetName(player->Name());
        copy->SetRole(player->Role());
        copy->SetLevel(player->Level());
        copy->SetScore(player->Score());
    }
    return record;
}

void TVysledkyHry::Delete(int index)
{
    CheckListIndex(index, Count());
    records_.erase(records_.begin() + index);
}

void TVysledkyHry::Clear()
{
    records_.clear();
}

TVysledekHry* TVysledkyHry::Items(int index) const
{
    CheckListIndex(index, Count());
    return records_[index].get();
}

void TVysledkyHry::LoadFromFile(const QString& fileName)
{
    Clear();
    const IniFile ini = IniFile::Read(fileName, MaxFileBytes);
    for (int g = 0;; ++g) {
        const QString section = SectionName(g);
        const int boardSize = ini.ReadInteger(section, QStringLiteral("BoardSize"), -1);
        if (boardSize == -1)
            return;
        TVysledekHry* record = AddLast();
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
    }
}

void TVysledkyHry::SaveToFile(const QString& fileName, const IniFile::WriteStep& write) const
{
    if (records_.empty()) {
        QFile file(fileName);
        if (QFileInfo::exists(fileName) && !file.remove())
            throw KartixError(QStringLiteral("Soubor „%1“ nelze smazat: %2")
                                  .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return;
    }
    IniFile ini;
    for (int g = 0; g < Count(); ++g) {
        const TVysledekHry& record = *records_[g];
        const QString section = SectionName(g);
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
    ini.Save(fileName, write);
}
