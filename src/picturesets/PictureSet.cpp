// SPDX-License-Identifier: MIT
#include "PictureSet.h"

#include "platform/IniFile.h"
#include "platform/KartixError.h"

// Loads a picture set and lists the sets on offer. LoadFromFolder reads 0.bmp to 32.bmp in order,
// so an index in Items is the file's number; an unreadable file still takes its place, as a null
// QImage.
void TPictureSet::LoadFromFolder(const QString& folder)
{
    pictures_.clear();
    for (int n = 0; n <= 32; ++n)
        pictures_.append(CardPicture(QImage(folder + u'/' + QString::number(n) + ".bmp")));
}

CardPicture TPictureSet::Items(int index) const
{
    CheckListIndex(index, Count());
    return pictures_[index];
}

QList<PictureSetEntry> ReadSetNames(const TIntList& folders)
{
    // The lookup's default, which marks a folder without a name.
    const QString noName = QStringLiteral("{---}");
    QList<PictureSetEntry> entries;
    for (int i = 0; i < folders.Count(); ++i) {
        const QString folder = folders.TextItem(i);
        const QString name = IniFile::Read(folder + QStringLiteral("/set.ini"))
                                 .ReadString(QStringLiteral("SET"), QStringLiteral("Name"), noName);
        // A folder without set.ini ends here too: the missing file reads as an empty one and gives
        // the default.
        if (name != noName)
            entries.append({name, folder});
    }
    return entries;
}
