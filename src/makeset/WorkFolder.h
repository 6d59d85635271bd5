// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

class QLockFile;

// The hidden folder ".nova-sada-XXXXXX" in which a set is made, so that the game's catalogue
// passes over it while it is incomplete. It is the owner's alone until SetUsualMode, so that no
// other account reads a half-made set or adds or swaps a file in it while it is written and
// checked. A lock file beside it, "<folder>.lock", tells other set makers that a running one
// holds it. It is removed with this object unless it was moved into place, and the folders of a
// run that was killed are removed by the next one.
class WorkFolder {
    Q_DECLARE_TR_FUNCTIONS(WorkFolder)

public:
    // Makes and locks a new work folder in parent; raises KartixError naming parent and why.
    explicit WorkFolder(const QString& parent);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const QString& Path() const { return path_; }
    QString FilePath(const QString& name) const;
    // Gives the folder the mode a plain mkdir in its parent gives (the umask, the parent's
    // default ACL and set-group-ID bit), as a finished set has; the files in it have theirs
    // already. Raises KartixError naming the parent and why.
    void SetUsualMode();
    // The folder was renamed into place: nothing is left to remove, and the lock goes.
    void Release();

    // Removes the work folders in parent that no running set maker holds, and their lock files.
    static void RemoveLeftovers(const QString& parent);

private:
    QString parent_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};
