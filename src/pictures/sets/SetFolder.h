// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QHash>
#include <QSet>
#include <QString>

// The folder of one picture set, the format that the game, the set maker and whoever draws
// sets share: set.ini, an INI file in code page 1250, names the set ([SET] Name, and Name.<lang>
// in another language) and its faces ([Obrazky] "1=pes" … "32=tygr", and [Obrazky.<lang>]);
// 0.bmp is the back of every card, 1.bmp … 32.bmp the faces, which every set has; a set may
// go on with 33.bmp … up to 200.bmp, faces that a game drawing from the whole set uses. A set
// that pairs two different pictures holds the second of each pair beside the first, 1k.bmp …
// 32k.bmp, named in [Obrazky] under "1k" … "32k"; older readers pass over both. Its files are
// found regardless of letter case, as on Windows, where sets are made; a file named exactly as
// asked wins over one that differs only in case. The folder is listed once, when the object is
// made.
class SetFolder {
public:
    static constexpr int FaceCount = 32;
    // The most faces a set may have; past a gap the numbers are not read.
    static constexpr int MaxFaceCount = 200;
    // The back and the faces.
    static constexpr int PictureCount = FaceCount + 1;
    // A set.ini holds a name and the names of the faces; anything much larger is not one.
    static constexpr qint64 MaxIniBytes = 64 * 1024;

    static inline const QString IniFileName = QStringLiteral("set.ini");
    static inline const QString SetSection = QStringLiteral("SET");
    static inline const QString NameKey = QStringLiteral("Name");
    // What the name lookup gives for a set without a name; a set so named is never offered.
    static inline const QString NoName = QStringLiteral("{---}");
    static inline const QString NamesSection = QStringLiteral("Obrazky");
    // The language of the names under the keys and sections without a language: Czech.
    static inline const QString OwnLanguage = QStringLiteral("cs");

    // The key of the set's name, or the section of its faces' names, in the language.
    static QString NameKeyIn(const QString& language);
    static QString NamesSectionIn(const QString& language);
    // The bitmap of the picture with the number: 0 the back, 1 … 32 the faces.
    static QString PictureFileName(int number);
    // The second picture of the pair whose first is the face with the number.
    static QString PartnerFileName(int number);
    // The key under which [Obrazky] names that picture.
    static QString PartnerNameKey(int number);

    explicit SetFolder(const QString& folder);

    // The path of the file, or an empty text when the folder holds no such file.
    QString Path(const QString& name) const;
    QString IniPath() const { return Path(IniFileName); }
    QString PicturePath(int number) const { return Path(PictureFileName(number)); }
    QString PartnerPath(int number) const { return Path(PartnerFileName(number)); }
    // Whether the set pairs two different pictures: it holds the partner of the first face.
    bool HasPartners() const { return !PartnerPath(1).isEmpty(); }
    // How many faces the folder holds from 1.bmp on without a gap, at most MaxFaceCount.
    int FacesPresent() const;

private:
    QDir dir_;
    QSet<QString> exact_;
    QHash<QString, QString> folded_;
};
