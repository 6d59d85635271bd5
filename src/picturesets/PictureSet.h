// SPDX-License-Identifier: MIT
#pragma once

#include "cards/CardPicture.h"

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
