// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The usable pictures found among a player's files, and the files that did not decode.
struct FoundPictures {
    QStringList files;
    QList<QImage> pictures;
    QStringList unreadable;
};

// Turning a player's photos and drawings into the square pictures of a set.
class SetPictures {
public:
    static constexpr int FaceCount = 32;
    // The side of every picture written into a set: sharp on the largest card of a 2x screen.
    static constexpr int PictureSize = 512;

    using Progress = std::function<void(int done, int total)>;

    // The files to take, in name order: a folder gives the files directly in it whose suffix
    // names a picture format Qt reads here, a file is taken as it is. An input that does not
    // exist raises an error naming it.
    static QStringList Files(const QStringList& inputs);
    // The picture upright as its EXIF orientation says; where the decoder can, it is decoded
    // only as large as a shorter side of shortSide needs. A null image when it does not decode.
    static QImage Read(const QString& file, int shortSide = PictureSize);
    // The largest square around the centre, scaled to size x size, opaque and 24-bit.
    static QImage Square(const QImage& picture, int size = PictureSize);
    // A square thumbnail shown at size x size on a screen of the given pixel ratio: it has the
    // pixels of that screen, so it is sharp at any scale.
    static QImage Thumbnail(const QImage& picture, int size, qreal pixelRatio);
    // Reads the files in order until `wanted` pictures decoded, each made square. Fewer than
    // that raises an error saying how many were found and naming the files that did not read.
    static FoundPictures Collect(const QStringList& files, int wanted = FaceCount,
                                 const Progress& progress = {});
    // The error text for too few pictures.
    static QString TooFewMessage(qsizetype found, const QStringList& unreadable);
};
