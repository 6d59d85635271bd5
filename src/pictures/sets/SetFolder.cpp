// SPDX-License-Identifier: MIT
#include "SetFolder.h"

// Builds the names and keys of a set's files, and resolves file names through two indexes that the
// constructor fills, one exact and one case-folded, so a file added later is not found.
QString SetFolder::NameKeyIn(const QString& language)
{
    return NameKey + u'.' + language;
}

QString SetFolder::NamesSectionIn(const QString& language)
{
    return NamesSection + u'.' + language;
}

QString SetFolder::PictureFileName(int number)
{
    return QString::number(number) + QStringLiteral(".bmp");
}

QString SetFolder::PartnerFileName(int number)
{
    return PartnerNameKey(number) + QStringLiteral(".bmp");
}

QString SetFolder::PartnerNameKey(int number)
{
    return QString::number(number) + u'k';
}

SetFolder::SetFolder(const QString& folder) : dir_(folder)
{
    for (const QString& name : dir_.entryList(QDir::Files)) {
        exact_.insert(name);
        // Of names differing only in case, the last one listed stays here.
        folded_.insert(name.toCaseFolded(), name);
    }
}

QString SetFolder::Path(const QString& name) const
{
    if (exact_.contains(name))
        return dir_.filePath(name);
    const QString found = folded_.value(name.toCaseFolded());
    return found.isEmpty() ? QString() : dir_.filePath(found);
}

int SetFolder::FacesPresent() const
{
    int count = 0;
    // With 1.bmp, 2.bmp and 4.bmp the count stops at 2, because 3.bmp has no path.
    while (count < MaxFaceCount && !PicturePath(count + 1).isEmpty())
        ++count;
    return count;
}
