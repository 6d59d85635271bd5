// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// Writes a picture set that the game lists: set.ini with its name, 0.bmp the back and 1.bmp to
// 32.bmp the faces, all square 24-bit bitmaps. The set is written into a hidden temporary folder,
// loaded once as the game loads it, and only then renamed into place, so a run that fails or is
// cut short leaves nothing that the game would list, and an existing folder is never replaced.
// A quit signal stops the run at its next step and removes what it wrote.
class SetMaker {
    Q_DECLARE_TR_FUNCTIONS(SetMaker)

public:
    using Progress = std::function<void(int done, int total)>;
    // Writes the bytes into a new file; returns 0 or the system's error number.
    using WriteStep = std::function<int(const QString& path, const QByteArray& bytes)>;

    static int WriteNewFile(const QString& path, const QByteArray& bytes);

    explicit SetMaker(QString outputFolder);

    void SetProgress(Progress progress) { progress_ = std::move(progress); }
    // Tests hand in a step that fails.
    void SetWriteStep(WriteStep write) { write_ = std::move(write); }

    // Makes the set from the back and the 32 faces (any size; each is made square) and returns
    // the folder it lies in. Raises KartixError with a message for the player on any failure.
    // The name is stored composed (see CheckName).
    QString Create(const QString& typedName, const QImage& back, const QList<QImage>& faces) const;

    // Raises KartixError unless the name, composed as Unicode NFC (a name copied from a system
    // that writes "é" as "e" and a combining accent stays storable), can be written to set.ini
    // and read back unchanged: not empty, no line breaks, no blanks or quotation marks that the
    // INI rules would strip, and only characters of code page 1250.
    static void CheckName(const QString& typed);
    // A file name made from the set's name: letters without accents, digits and dashes.
    static QString FolderName(const QString& name);

private:
    QString outputFolder_;
    Progress progress_;
    WriteStep write_ = WriteNewFile;
};
