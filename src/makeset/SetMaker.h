// SPDX-License-Identifier: MIT
#pragma once

#include "photos/PictureReader.h"
#include "sets/SetFolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// Writes a picture set that the game lists: set.ini with its name, 0.bmp the back and 1.bmp to
// 32.bmp the faces, all square 24-bit bitmaps. The faces are read on all cores and each is written
// as soon as it is read, so no more than a few pictures are in memory at a time. The set is written
// into a hidden temporary folder, loaded once as the game loads it, and only then renamed into
// place, so a run that fails or is cut short leaves nothing that the game would list, and an
// existing folder is never replaced. The finished folder and its files get the modes that plain
// ones get there (the umask and the parent decide), so a set made into a shared folder is read
// by the accounts the folder lets in. A quit signal stops the run at its next step, so that no
// picture is written after it, and removes what it wrote.
class SetMaker {
    Q_DECLARE_TR_FUNCTIONS(SetMaker)

public:
    // Called on any thread.
    using Progress = std::function<void(int done, int total)>;
    // Reads one picture as a square of the given side; called on several threads at once.
    using ReadStep = std::function<PictureReader::Result(const QString& file, int size)>;
    // Writes the bytes into a new file; returns 0 or the system's error number. Called on
    // several threads at once.
    using WriteStep = std::function<int(const QString& path, const QByteArray& bytes)>;

    static int WriteNewFile(const QString& path, const QByteArray& bytes);

    explicit SetMaker(QString outputFolder);

    void SetProgress(Progress progress) { progress_ = std::move(progress); }
    // Tests hand in steps that fail or count.
    void SetReadStep(ReadStep read) { read_ = std::move(read); }
    void SetWriteStep(WriteStep write) { write_ = std::move(write); }
    // Once the flag is set, the making stops at the next picture, as after an error.
    void SetCancel(const std::atomic<bool>* cancelled) { cancelled_ = cancelled; }
    // Makes a set of pairs of two different pictures: the files are taken two by two, the
    // first of each two a face (1.bmp) and the second its partner (1k.bmp). A two of which
    // either picture cannot be read is passed over whole, so that no picture is paired with
    // another's partner.
    void SetPairs(bool pairs) { pairs_ = pairs; }
    // The most faces the set takes: 32 by default, and at most SetFolder::MaxFaceCount. With
    // more than 32, every file that can be read up to that many becomes a face, 33.bmp and
    // on; a set still needs 32.
    void SetFaceLimit(int limit);
    int FaceLimit() const { return faceLimit_; }

    // Makes the set from the back (any size; it is made square) and the first 32 (or up to the
    // face limit) of the files that can be read, in their order, and returns the folder it lies in.
    // Raises KartixError with a message for the player on any failure; with fewer than 32 pictures
    // it names the files it could not read and why. The files passed over on the way are described
    // in `skipped`, as SetPictures::Describe does. The name is stored composed (see CheckName).
    QString Create(const QString& typedName, const QImage& back, const QStringList& files,
                   QStringList* skipped = nullptr) const;

    // Raises KartixError unless the name, composed as Unicode NFC (a name copied from a system
    // that writes "é" as "e" and a combining accent stays storable), can be written to set.ini
    // and read back unchanged: not empty, no line breaks, no blanks or quotation marks that the
    // INI rules would strip, and only characters of code page 1250.
    static void CheckName(const QString& typed);
    // A file name made from the set's name: letters without accents, digits and dashes.
    static QString FolderName(const QString& name);

private:
    // Whether the cancel flag is set or a quit signal came.
    bool Interrupted() const;
    // Writes a picture as face `number`; returns the message of a failure, empty on success.
    using FaceWrite = std::function<QString(const QImage& picture, int number)>;
    // Reads the files on all cores and writes the first that can be read, up to the face limit,
    // as faces 1, 2, … Returns the files passed over.
    QStringList WriteFaces(const QStringList& files, const FaceWrite& write) const;
    // Reads the files two by two, a few twos at a time on all cores, and writes the first 32
    // twos that can be read whole as the faces and their partners. Returns the files passed over.
    QStringList WritePairs(const QStringList& files, const FaceWrite& writeFace,
                           const FaceWrite& writePartner) const;

    QString outputFolder_;
    Progress progress_;
    ReadStep read_ = [](const QString& file, int size) { return PictureReader::Read(file, size); };
    WriteStep write_ = WriteNewFile;
    const std::atomic<bool>* cancelled_ = nullptr;
    bool pairs_ = false;
    int faceLimit_ = SetFolder::FaceCount;
};
