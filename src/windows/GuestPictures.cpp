// SPDX-License-Identifier: MIT
#include "GuestPictures.h"

#include "GameSession.h"
#include "GameSessionView.h"
#include "Translations.h"
#include "players/IntList.h"
#include "sets/PictureSet.h"
#include "sets/SetDigest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <exception>

// Finds this machine's copy of a set the host plays with, and holds at most one loaded set. For
// looks the folder up by its name, compares digests, and loads pictures only when both agree,
// reusing the set it already holds. A nullptr from it leaves the caller without pictures.
GuestPictures::GuestPictures(const TIntList& folders, GameSessionView& view)
    : folders_(folders), view_(view)
{
}

GuestPictures::~GuestPictures() = default;

QString GuestPictures::FolderNamed(const QString& folderName) const
{
    for (int i = 0; i < folders_.Count(); ++i) {
        const QString folder = folders_.TextItem(i);
        if (QDir(folder).dirName() == folderName)
            return folder;
    }
    return {};
}

const TPictureSet* GuestPictures::For(const QString& folderName, const QByteArray& digest,
                                      Pairing pairing)
{
    const QString folder = folderName.isEmpty() ? QString() : FolderNamed(folderName);
    if (folder.isEmpty() || digest.isEmpty())
        return nullptr;
    if (!digests_.contains(folder))
        digests_.insert(folder, SetDigest(folder));
    if (digests_.value(folder) != digest)
        return nullptr;
    try {
        // While set_ is null, loaded_ is empty and so differs from the folder; the test then stops
        // before set_ is used.
        if (loaded_ != folder || !set_->HoldsSet(folder)) {
            // Cleared first, so that loaded_ does not name a folder whose load has failed halfway.
            loaded_.clear();
            Load(folder);
            loaded_ = folder;
        }
        if (pairing == Pairing::PartnerPictures && !set_->HoldsPartners(folder))
            set_->LoadPartners(folder);
    } catch (const std::exception&) {
        // A copy that does not load is as none: the words show.
        set_.reset();
        loaded_.clear();
        return nullptr;
    }
    // The set stays owned here: the next call that loads another folder, or fails to load, frees
    // it.
    return set_.get();
}

void GuestPictures::Load(const QString& folder)
{
    // No event loop runs while the set is half loaded: a long load shows its progress once it
    // has taken long enough to look hung.
    QElapsedTimer clock;
    clock.start();
    // Runs also when the load throws, so no progress bar is left on the panel.
    const auto hide = qScopeGuard([this] { view_.HidePictureProgress(); });
    set_ = std::make_unique<TPictureSet>();
    set_->SetNamesLanguage(CurrentLanguage());
    set_->LoadFromFolder(folder, [&](int loaded) {
        if (clock.elapsed() >= GameSession::SilentLoadTime)
            view_.ShowPictureProgress(loaded, TPictureSet::PictureCount);
    });
}
