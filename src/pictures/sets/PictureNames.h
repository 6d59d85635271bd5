// SPDX-License-Identifier: MIT
#pragma once

#include "sets/SetFolder.h"

#include <QList>
#include <QString>

// What a set calls its face pictures, for the players who cannot see them: the optional
// section [Obrazky] of set.ini ("1=pes" … "32=tygr", and on in a set of more faces), and for a
// player of another language the section of that language ([Obrazky.en]), where it names the
// picture. A picture no section names, or names with an empty value, is called "obrázek" and its
// number.
class PictureNames {
public:
    PictureNames() = default;
    // The names of the faces 1 .. faceCount for a player of the language
    // (SetFolder::OwnLanguage for the set's own). A missing or unreadable file, or one without
    // the section, names nothing.
    static PictureNames Read(const QString& iniPath, const QString& language,
                             int faceCount = SetFolder::FaceCount);

    QString Name(int number) const;
    // The name of the face's partner picture ("1k=tři tečky"); where none is given, the face's.
    QString PartnerName(int number) const;

private:
    QList<QString> names_;
    QList<QString> partnerNames_;
};
