// SPDX-License-Identifier: MIT
#include "PictureNames.h"

#include "core/IniFile.h"

namespace {

// Numbers 1..32 are the faces; 0, the back, is never named.
constexpr int LastFace = 32;

} // namespace

PictureNames PictureNames::Read(const QString& iniPath)
{
    PictureNames names;
    if (iniPath.isEmpty())
        return names;
    const IniFile ini = IniFile::Read(iniPath, MaxSetIniBytes);
    const QString section = QString::fromLatin1(Section);
    names.names_.resize(LastFace + 1);
    for (int number = 1; number <= LastFace; ++number)
        names.names_[number] = ini.ReadString(section, QString::number(number), QString());
    return names;
}

QString PictureNames::Name(int number) const
{
    if (number >= 0 && number < names_.size() && !names_[number].isEmpty())
        return names_[number];
    return QStringLiteral("obrázek ") + QString::number(number);
}
