// SPDX-License-Identifier: MIT
#pragma once

#include "cards/CardPicture.h"
#include "players/IntList.h"

#include <QList>
#include <QString>

class TPictureSet {
public:
    void LoadFromFolder(const QString& folder);
    int Count() const { return static_cast<int>(pictures_.size()); }
    CardPicture Items(int index) const;

private:
    QList<CardPicture> pictures_;
};

struct PictureSetEntry {
    QString name;
    QString folder;
};
// The display names of the listed folders, in list order, each with its folder. A folder whose
// set.ini gives no name is left out.
QList<PictureSetEntry> ReadSetNames(const TIntList& folders);
