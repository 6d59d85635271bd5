// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TIntList;

// A set offered to the player: its display name and the folder it was read from.
struct PictureSetEntry {
    QString name;
    QString folder;
    // Whether the set pairs two different pictures.
    bool partners = false;
};

// Fills the list with the full paths of the entries of the sets folder, folders and plain
// files alike, sorted by name; hidden entries are skipped. A missing folder gives an empty list.
void ScanSetFolders(const QString& setsPath, TIntList& list);
// The same for several sets folders: the entries of each in turn, each folder sorted by itself.
void ScanSetFolders(const QStringList& setsPaths, TIntList& list);

// The display names of the listed folders for a player of the language, in list order, each
// with its folder. A folder whose set.ini gives no name is left out, so the k-th entry need not
// come from the k-th folder.
QList<PictureSetEntry> ReadSetNames(const TIntList& folders, const QString& language);
