// SPDX-License-Identifier: MIT
#pragma once

#include "core/OwningList.h"
#include "sets/CardPicture.h"
#include "sets/PictureNames.h"
#include "sets/SetFolder.h"
#include "sets/SetList.h"

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class PictureMemoryBudget;

// The 33 pictures of one set in memory: picture 0 is the back of every card, picture k the
// face of the pair with pair id k.
class TPictureSet {
public:
    static constexpr int PictureCount = SetFolder::PictureCount;
    // The fewest cards a row of the board holds, so the largest a card is ever drawn at is the
    // screen over this.
    static constexpr int SmallestBoardDimension = 4;
    // A picture is never reduced below this on its longer side, however small the screen.
    static constexpr int SmallestPictureBound = 512;
    // Called after each picture is loaded, with the number of pictures loaded so far.
    using Progress = std::function<void(int loaded)>;

    // The largest a card is drawn at on a screen of this size (device-independent pixels) and
    // pixel ratio: a picture is never kept larger than this.
    static QSize LargestCard(QSize screenSize, qreal pixelRatio);

    TPictureSet();

    // Appends an empty picture and returns its number.
    int AddPicture();
    // Appends a picture decoded from a Windows bitmap file, reduced to the largest card. When
    // it does not decode, is shorter than its header says or would need more memory than the
    // readers' budget holds, an error naming the file is raised and the new picture stays in
    // the set, empty.
    void LoadPicture(const QString& fileName);
    void Delete(int index);
    void Clear();
    int Count() const { return pictures_.Count(); }
    CardPicture Items(int index) const { return *pictures_.Items(index); }

    // Replaces the contents with the pictures 0.bmp .. 32.bmp of the folder. A missing picture
    // raises "Neúplná sada obrázků" and leaves the pictures before it loaded. The files are
    // decoded on all cores, but taken in number order on the calling thread, which runs no
    // event loop meanwhile: no timer fires while the set is half loaded.
    void LoadFromFolder(const QString& folder, const Progress& progress = {});
    // Reads only the back and the listed faces (1 .. 200) of the folder, which must hold the
    // whole set of 0.bmp .. 32.bmp and those faces: else "Neúplná sada obrázků", before any
    // file is read. The other numbers up to the highest face listed hold empty pictures.
    void LoadFaces(const QString& folder, const QList<int>& faces, const Progress& progress = {});
    // Whether the set holds all the pictures of the folder, loaded at the present bound: a
    // game started with them again needs no file read.
    bool HoldsSet(const QString& folder) const;
    // Reads the second picture of every pair, 1k.bmp … 32k.bmp, of the folder whose faces the
    // set holds. A missing one raises an error naming it and the face it belongs to; one that
    // does not decode, the error of a face that does not.
    void LoadPartners(const QString& folder);
    // Whether the partners of the folder are held at the present bound.
    bool HoldsPartners(const QString& folder) const;
    // The second picture of the pair with the pair id; a null picture when none is loaded.
    CardPicture Partner(int number) const;
    // The same for the back and the listed faces.
    bool HoldsFaces(const QString& folder, const QList<int>& faces) const;
    // The names of the faces, read with the pictures.
    const PictureNames& Names() const { return names_; }
    // The language whose names of the faces the next load reads; by default the set's own.
    void SetNamesLanguage(const QString& language) { namesLanguage_ = language; }

    // The bound the pictures are reduced to; by default the largest card on the primary screen.
    void SetPictureBound(QSize bound) { bound_ = bound; }
    QSize PictureBound() const;
    // The memory the readers share for pictures Qt's decoder holds whole; by default the one
    // budget of the game.
    void SetMemoryBudget(PictureMemoryBudget& budget) { budget_ = &budget; }

private:
    // Reads the pictures of the numbers into their slots: one after another from 0 for a whole
    // set (sparse false), or into slots made beforehand.
    void Load(const SetFolder& files, const QList<int>& numbers, bool sparse,
              const Progress& progress);
    void Loaded(const QString& folder, QList<int> faces);

    OwningList<CardPicture> pictures_;
    // Index 0 stays empty: the back has no partner.
    QList<CardPicture> partners_;
    QString partnersFolder_;
    PictureNames names_;
    QString namesLanguage_ = SetFolder::OwnLanguage;
    QSize bound_;
    PictureMemoryBudget* budget_;
    // What the set holds whole, or an empty folder.
    QString loadedFolder_;
    QSize loadedBound_;
    // The faces it holds of that folder, in increasing order.
    QList<int> loadedFaces_;
};
