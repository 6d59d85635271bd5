// SPDX-License-Identifier: MIT
#include "PictureSet.h"

#include "platform/KartixError.h"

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
