// SPDX-License-Identifier: MIT
#include "VysledkyHry.h"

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

} // namespace

TVysledkyHry::TVysledkyHry(const RegionalFormats& formats) : formats_(formats) {}

bool TVysledkyHry::OverCapacity() const
{
    return maxCount_ >= 0 && Count() > std::max(maxCount_, 1);
}

TVysledekHry* TVysledkyHry::AddFirst()
{
    TVysledekHry* record = records_.Insert(0, std::make_unique<TVysledekHry>());
    if (OverCapacity())
        records_.Delete(Count() - 1);
    return record;
}

TVysledekHry* TVysledkyHry::AddLast()
{
    TVysledekHry* record = records_.Append(std::make_unique<TVysledekHry>());
    if (OverCapacity())
        records_.Delete(0);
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

void TVysledkyHry::LoadFromFile(const QString& fileName)
{
    Clear();
    const IniFile ini = IniFile::Read(fileName);
    const auto readDateTime = [&](const QString& section, const QString& key) {
        return formats_.TextToDateTime(ini.ReadString(section, key, QString())).value_or(0.0);
    };
    for (int g = 0;; ++g) {
        const QString section = SectionName(g);
        const int boardSize = ini.ReadInteger(section, QStringLiteral("BoardSize"), -1);
        if (boardSize == -1)
            return;
        TVysledekHry* record = AddLast();
        record->BoardSize = boardSize;
        record->PictureSetName = ini.ReadString(section, QStringLiteral("PictureSet"), QString());
        record->GameStart = readDateTime(section, QStringLiteral("GameStart"));
        record->GameEnd = readDateTime(section, QStringLiteral("GameEnd"));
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
    if (Count() == 0) {
        QFile file(fileName);
        if (QFileInfo::exists(fileName) && !file.remove())
            throw KartixError(QStringLiteral("Soubor „%1“ nelze smazat: %2")
                                  .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return;
    }
    IniFile ini;
    for (int g = 0; g < Count(); ++g) {
        const TVysledekHry& record = *Items(g);
        const QString section = SectionName(g);
        ini.WriteString(section, QStringLiteral("GameStart"),
                        formats_.DateTimeToText(record.GameStart));
        ini.WriteString(section, QStringLiteral("GameEnd"),
                        formats_.DateTimeToText(record.GameEnd));
        ini.WriteString(section, QStringLiteral("PictureSet"), record.PictureSetName);
        ini.WriteString(section, QStringLiteral("BoardSize"), QString::number(record.BoardSize));
        for (int j = 0; j < record.Players.Count(); ++j) {
            const THrac* player = record.Players.Items(j);
            ini.WriteString(section, NameKey(j), player->Name());
            ini.WriteString(section, ScoreKey(j), QString::number(player->Score()));
        }
    }
    ini.Save(fileName, write);
}
