// SPDX-License-Identifier: MIT
#include "PictureNames.h"

#include "Translations.h"
#include "core/IniFile.h"

#include <QCoreApplication>

namespace {

// Numbers 1..32 are the faces; 0, the back, is never named.
constexpr int LastFace = 32;

} // namespace

// A section such as Obrazky.en is asked first, and a name missing or empty there comes from the
// plain section; for the source language only the plain section is read. An empty path returns a
// list without slots.
PictureNames PictureNames::Read(const QString& iniPath, const QString& language)
{
    PictureNames names;
    if (iniPath.isEmpty())
        return names;
    const IniFile ini = IniFile::Read(iniPath, MaxSetIniBytes);
    const QString section = QString::fromLatin1(Section);
    const QString translated = section + u'.' + language;
    names.names_.resize(LastFace + 1);
    for (int number = 1; number <= LastFace; ++number) {
        const QString key = QString::number(number);
        const QString name =
            language == SourceLanguage ? QString() : ini.ReadString(translated, key, QString());
        names.names_[number] = name.isEmpty() ? ini.ReadString(section, key, QString()) : name;
    }
    return names;
}

PictureNames PictureNames::Read(const QString& iniPath)
{
    return Read(iniPath, CurrentLanguage());
}

QString PictureNames::Name(int number) const
{
    // The list has no slots when no path was given, hence the range check. Slot 0 exists after a
    // read but stays empty, so the back gets the numbered text too.
    if (number >= 0 && number < names_.size() && !names_[number].isEmpty())
        return names_[number];
    return QCoreApplication::translate("PictureNames", "obrázek %1").arg(number);
}
