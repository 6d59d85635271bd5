// SPDX-License-Identifier: MIT
#include "BenchPictures.h"

#include "picturesets/PictureSet.h"

#include <QColor>
#include <QDir>
#include <QImage>

bool WriteLargePictureSet(const QString& folder)
{
    constexpr int PictureSize = 256;
    for (int number = 0; number < TPictureSet::PictureCount; ++number) {
        QImage picture(PictureSize, PictureSize, QImage::Format_RGB888);
        picture.fill(QColor::fromHsv(number * 10, 200, 220));
        if (!picture.save(QDir(folder).filePath(QString::number(number) + ".bmp"), "BMP"))
            return false;
    }
    return true;
}
