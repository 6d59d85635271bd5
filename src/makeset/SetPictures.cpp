// SPDX-License-Identifier: MIT
#include "SetPictures.h"

#include "core/KartixError.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSet>

#include <algorithm>

namespace {

QSet<QString> PictureSuffixes()
{
    QSet<QString> suffixes;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        suffixes.insert(QString::fromLatin1(format).toLower());
    return suffixes;
}

} // namespace

QStringList SetPictures::Files(const QStringList& inputs)
{
    const QSet<QString> suffixes = PictureSuffixes();
    QStringList files;
    for (const QString& input : inputs) {
        const QFileInfo info(input);
        if (info.isDir()) {
            for (const QFileInfo& entry : QDir(input).entryInfoList(QDir::Files)) {
                if (suffixes.contains(entry.suffix().toLower()))
                    files << entry.absoluteFilePath();
            }
        } else if (info.exists()) {
            files << info.absoluteFilePath();
        } else {
            throw KartixError(QStringLiteral("Soubor ani složka „%1“ neexistuje.")
                                  .arg(QDir::toNativeSeparators(input)));
        }
    }
    // As a file manager shows them: "foto2" before "foto10", letter case aside.
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(files.begin(), files.end(), [&](const QString& a, const QString& b) {
        const int byName = collator.compare(QFileInfo(a).fileName(), QFileInfo(b).fileName());
        return byName != 0 ? byName < 0 : a < b;
    });
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

QImage SetPictures::Read(const QString& file, int shortSide)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    // A phone photo is decoded straight at the size the set needs, never at full size, where
    // the format supports it (JPEG does). Turning it upright does not change the shorter side.
    const QSize stored = reader.size();
    if (stored.isValid() && std::min(stored.width(), stored.height()) > 2 * shortSide &&
        reader.supportsOption(QImageIOHandler::ScaledSize)) {
        const qreal factor = qreal(shortSide) / std::min(stored.width(), stored.height());
        reader.setScaledSize(
            QSize(qCeil(stored.width() * factor), qCeil(stored.height() * factor)));
    }
    return reader.read();
}

QImage SetPictures::Square(const QImage& picture, int size)
{
    const int side = std::min(picture.width(), picture.height());
    const QImage square =
        picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
    // A bitmap keeps no transparency: transparent parts become white, as on a card.
    QImage opaque(size, size, QImage::Format_RGB888);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, size, size),
                      square.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.end();
    return opaque;
}

FoundPictures SetPictures::Collect(const QStringList& files, int wanted, const Progress& progress)
{
    FoundPictures found;
    for (qsizetype i = 0; i < files.size() && found.pictures.size() < wanted; ++i) {
        const QImage picture = Read(files[i]);
        if (picture.isNull()) {
            found.unreadable << files[i];
        } else {
            found.files << files[i];
            found.pictures << Square(picture);
        }
        if (progress)
            progress(static_cast<int>(found.pictures.size()), wanted);
    }
    if (found.pictures.size() < wanted)
        throw KartixError(TooFewMessage(found.pictures.size(), found.unreadable));
    return found;
}

QString SetPictures::TooFewMessage(qsizetype found, const QStringList& unreadable)
{
    QString message = QStringLiteral("Nalezeno použitelných obrázků: %1. Sada jich potřebuje %2.")
                          .arg(found)
                          .arg(FaceCount);
    if (!unreadable.isEmpty()) {
        QStringList names;
        for (const QString& file : unreadable)
            names << QDir::toNativeSeparators(file);
        message +=
            QStringLiteral("\n\nTyto soubory nelze načíst jako obrázky:\n") + names.join(u'\n');
    }
    return message;
}
