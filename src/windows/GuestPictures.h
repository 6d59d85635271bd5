// SPDX-License-Identifier: MIT
#pragma once

#include "cards/Pairing.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

class GameSessionView;
class TIntList;
class TPictureSet;

// The pictures a guest shows the host's deal with: the host's set, when this machine has a
// folder of that name whose pictures are the same files (the digest tells), loaded as the
// host loads it. Without such a copy there is none, and the guest shows words.
class GuestPictures {
public:
    // The set folders of this machine, full paths, as the options dialog lists them.
    // A set that loads long shows its progress in the view, as at the host.
    GuestPictures(const TIntList& folders, GameSessionView& view);
    ~GuestPictures();
    GuestPictures(const GuestPictures&) = delete;
    GuestPictures& operator=(const GuestPictures&) = delete;

    // The set for the host's folder name and digest, with its partner pictures for that
    // pairing; nullptr when this machine has no copy of it or its copy does not load.
    const TPictureSet* For(const QString& folderName, const QByteArray& digest, Pairing pairing);

private:
    QString FolderNamed(const QString& folderName) const;

    void Load(const QString& folder);

    const TIntList& folders_;
    GameSessionView& view_;
    // Each folder's digest, read once.
    QHash<QString, QByteArray> digests_;
    std::unique_ptr<TPictureSet> set_;
    // The folder that set_ holds, if any.
    QString loaded_;
};
