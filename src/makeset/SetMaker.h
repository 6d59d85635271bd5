// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// Writes a picture set that the game lists: set.ini with its name, 0.bmp the back and 1.bmp to
// 32.bmp the faces, all square 24-bit bitmaps. The set is written into a hidden temporary folder,
// loaded once as the game loads it, and only then renamed into place, so a run that fails or is
// cut short leaves nothing that the game would list, and an existing folder is never replaced.
class SetMaker {
public:
    using Progress = std::function<void(int done, int total)>;
    // Writes one bitmap; tells whether it succeeded.
    using WriteStep = std::function<bool(const QImage& picture, const QString& path)>;

    static bool SaveBitmap(const QImage& picture, const QString& path);

    explicit SetMaker(QString outputFolder);

    void SetProgress(Progress progress) { progress_ = std::move(progress); }
    // Tests hand in a step that fails.
    void SetWriteStep(WriteStep write) { write_ = std::move(write); }

    // Makes the set from the back and the 32 faces (any size; each is made square) and returns
    // the folder it lies in. Raises KartixError with a message for the player on any failure.
    QString Create(const QString& name, const QImage& back, const QList<QImage>& faces) const;

    // Raises KartixError unless the name can be written to set.ini and read back unchanged:
    // not empty, no line breaks, no blanks or quotation marks that the INI rules would strip,
    // and only characters of code page 1250.
    static void CheckName(const QString& name);
    // A file name made from the set's name: letters without accents, digits and dashes.
    static QString FolderName(const QString& name);

private:
    QString outputFolder_;
    Progress progress_;
    WriteStep write_ = SaveBitmap;
};
