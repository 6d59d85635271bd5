// SPDX-License-Identifier: MIT
#pragma once

#include "cards/CardPicture.h"
#include "core/OwningList.h"
#include "picturesets/PictureNames.h"

#include <QList>
#include <QString>

class TIntList;

// The 33 pictures of one set in memory: picture 0 is the back of every card, picture k the
// face of the pair with pair id k.
class TPictureSet {
public:
    static constexpr int PictureCount = 33;

    // Appends an empty picture and returns its number.
    int AddPicture();
    // Appends a picture decoded from a Windows bitmap file. When it does not decode, the error
    // is raised and the new picture stays in the set, empty.
    void LoadPicture(const QString& fileName);
    void Delete(int index) { pictures_.Delete(index); }
    void Clear() { pictures_.Clear(); }
    int Count() const { return pictures_.Count(); }
    CardPicture Items(int index) const { return *pictures_.Items(index); }

    // Replaces the contents with the pictures 0.bmp .. 32.bmp of the folder. A missing picture
    // raises "Neúplná sada obrázků" and leaves the pictures before it loaded.
    void LoadFromFolder(const QString& folder);
    // The names of the faces, read with the pictures.
    const PictureNames& Names() const { return names_; }

private:
    OwningList<CardPicture> pictures_;
    PictureNames names_;
};

// A set offered to the player: its display name and the folder it was read from.
struct PictureSetEntry {
    QString name;
    QString folder;
};

// Fills the list with the full paths of the entries of the sets folder, folders and plain
// files alike, sorted by name; hidden entries are skipped. A missing folder gives an empty list.
void ScanSetFolders(const QString& setsPath, TIntList& list);

// The display names of the listed folders, in list order, each with its folder. A folder whose
// set.ini gives no name is left out, so the k-th entry need not come from the k-th folder.
QList<PictureSetEntry> ReadSetNames(const TIntList& folders);
