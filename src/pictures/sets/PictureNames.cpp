// SPDX-License-Identifier: MIT
#include "PictureNames.h"

#include "core/IniFile.h"
#include "sets/SetFolder.h"

#include <QCoreApplication>

// Finds what a picture is called, falling back step by step until there is a name. Read fills two
// lists, trying the section of the player's language before the set's own, and the lookups then
// check only bounds and emptiness. Without a path both lists stay empty, so each lookup ends at
// the numbered default.
PictureNames PictureNames::Read(const QString& iniPath, const QString& language, int faceCount)
{
    PictureNames names;
    if (iniPath.isEmpty())
        return names;
    const IniFile ini = IniFile::Read(iniPath, SetFolder::MaxIniBytes);
    const QString translated = SetFolder::NamesSectionIn(language);
    // Numbers from 1 are the faces; 0, the back, is never named. Only the first 32 have
    // partners.
    const auto read = [&](const QString& key) {
        const QString name = language == SetFolder::OwnLanguage
                                 ? QString()
                                 : ini.ReadString(translated, key, QString());
        return name.isEmpty() ? ini.ReadString(SetFolder::NamesSection, key, QString()) : name;
    };
    // One slot more than there are faces, so that a face's number is its index; slot 0 stays
    // empty.
    names.names_.resize(faceCount + 1);
    names.partnerNames_.resize(SetFolder::FaceCount + 1);
    for (int number = 1; number <= faceCount; ++number)
        names.names_[number] = read(QString::number(number));
    for (int number = 1; number <= SetFolder::FaceCount; ++number)
        names.partnerNames_[number] = read(SetFolder::PartnerNameKey(number));
    return names;
}

QString PictureNames::Name(int number) const
{
    if (number >= 0 && number < names_.size() && !names_[number].isEmpty())
        return names_[number];
    return QCoreApplication::translate("PictureNames", "obrázek %1").arg(number);
}

QString PictureNames::PartnerName(int number) const
{
    if (number >= 0 && number < partnerNames_.size() && !partnerNames_[number].isEmpty())
        return partnerNames_[number];
    // Face 40 lies past the 33 partner slots, so it goes by its face name.
    return Name(number);
}
