// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <chrono>
#include <functional>

// Replaces a file as a whole through a temporary file beside it named
// ".<name>.kartix-save-XXXXXX": hidden, marked as the game's own and never a name a user gives
// a copy, so that what a save cut short leaves behind is told from the user's files for
// certain.
class AtomicFile {
public:
    // Puts the bytes into the new file; tells whether all of them went in.
    using WriteStep = std::function<bool(QIODevice& file, const QByteArray& bytes)>;
    // A save writes within moments; a temporary file untouched for this long belongs to none
    // that still runs, even one whose lock was taken for stale.
    static constexpr std::chrono::minutes LeftoverAge{10};

    // The bytes go to the temporary file, which is flushed to disk and only then renamed over
    // the file, so a failure at any point leaves the old file as it was and no temporary file
    // behind. A link is followed only to a regular file of the user's; anything but a regular
    // file in the file's place (a folder, a pipe, a device) is never written over. Raises
    // KartixError naming the file and the reason.
    static void Replace(const QString& path, const QByteArray& bytes, const WriteStep& write);
    // The names of the temporary files of the files whose names match namePattern, a regular
    // expression.
    static QString TempNamePattern(const QString& namePattern);
    // Removes from the folder the temporary files of saves cut short: those named by
    // TempNamePattern(namePattern) that are regular files of the user's, untouched for
    // LeftoverAge. Whoever calls it holds the lock under which such files are written.
    static void RemoveLeftovers(const QString& folder, const QString& namePattern);
};
