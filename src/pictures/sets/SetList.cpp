// SPDX-License-Identifier: MIT
#include "SetList.h"

#include "core/IniFile.h"
#include "players/IntList.h"
#include "services/AppPaths.h"
#include "sets/SetFolder.h"

#include <QDir>

void ScanSetFolders(const QString& setsPath, TIntList& list)
{
    ScanSetFolders(QStringList{setsPath}, list);
}

void ScanSetFolders(const QStringList& setsPaths, TIntList& list)
{
    list.Clear();
    for (const QString& setsPath : setsPaths) {
        // Sorted as Windows lists a folder, so the sets are offered in the same order everywhere.
        const QStringList names = QDir(setsPath).entryList(
            QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        const QString prefix = WithTrailingSlash(setsPath);
        for (const QString& name : names)
            list.Add(prefix + name);
    }
}

QList<PictureSetEntry> ReadSetNames(const TIntList& folders, const QString& language)
{
    QList<PictureSetEntry> entries;
    for (int i = 0; i < folders.Count(); ++i) {
        const QString folder = folders.TextItem(i);
        const SetFolder files(folder);
        const QString iniPath = files.IniPath();
        const IniFile ini =
            iniPath.isEmpty() ? IniFile() : IniFile::Read(iniPath, SetFolder::MaxIniBytes);
        const QString name =
            ini.ReadString(SetFolder::SetSection, SetFolder::NameKey, SetFolder::NoName);
        // A set may also name itself in the player's language ("Name.en"), which older
        // readers pass over.
        const QString localized =
            language == SetFolder::OwnLanguage
                ? QString()
                : ini.ReadString(SetFolder::SetSection, SetFolder::NameKeyIn(language), QString());
        if (name != SetFolder::NoName)
            entries.append(PictureSetEntry{localized.isEmpty() ? name : localized, folder,
                                           files.HasPartners()});
    }
    return entries;
}
