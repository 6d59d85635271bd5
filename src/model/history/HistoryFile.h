// SPDX-License-Identifier: MIT
#pragma once

#include "core/IniFile.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class RegionalFormats;
class TVysledkyHry;
struct TVysledekHry;

// The INI file of a history that several running games share, with one section per game.
// Date-times are stored as text in the given regional formats where that text reads back
// exactly, else in the Czech numeric form, and in UTC besides. It remembers the file it last
// read or wrote and the games it held then, to tell the games that others added since.
class HistoryFile {
public:
    explicit HistoryFile(const RegionalFormats& formats);

    // A history file is never read past this size; fifty games take about 10 KB.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;
    // Another running game holds the lock only while it writes, within moments; one that
    // holds it longer is stuck.
    static constexpr std::chrono::milliseconds LockWait{10000};

    // Replaces the games with those of the file and of its pending files; never fails, a
    // missing file gives none. Removes the temporary files that an interrupted save left
    // beside it. A file that gives no game although it holds something, or one past
    // MaxFileSize, is moved aside (see MovedAside) so that no later save replaces it; so is a
    // pending file, which would otherwise be read at every start. Anything but a regular file
    // in the file's place (a folder, a pipe, a device) is neither read nor moved (NotAFile).
    // Only the newest games that the capacity keeps take memory while the files are read.
    void Load(const QString& fileName, TVysledkyHry& games);
    // Replaces the file with the games as a whole, or raises KartixError and leaves the old
    // file as it was. No games means no file. It works under a lock file beside the file;
    // when the file is the one last loaded or saved, the games that other running games added
    // to it since then join the games first, and the newest MaxCount of all are kept. The
    // games that other games kept aside (below) join as well, and their files go.
    //
    // When the lock is not had within lockWait, the games that no file holds yet are written
    // to a pending file of their own, "<name>.pending.<n>", for the next save of any running
    // game to merge; only when that fails too does it raise KartixError.
    void Save(const QString& fileName, TVysledkyHry& games, std::chrono::milliseconds lockWait,
              const IniFile::WriteStep& write);
    // Where the last Load or Save moved an unreadable file; empty when it did not. It takes
    // the first free name of "<name>.bak", "<name>.bak.1" … "<name>.bak.9"; when none is
    // free, it replaces the oldest of them (ReplacedCopy).
    const QString& MovedAside() const { return movedAside_; }
    bool ReplacedCopy() const { return replacedCopy_; }
    // Where the last Load or Save moved the pending files it could not read, named as above.
    const QStringList& PendingMovedAside() const { return pendingMovedAside_; }
    // Whether the last Load found something other than a regular file in the file's place.
    bool NotAFile() const { return notAFile_; }
    static constexpr int MaxCopyNumber = 9;
    // Moves a file to the first free name of its copies, as MovedAside names them, or over the
    // oldest; raises KartixError when it cannot be moved. Other files of the game keep their
    // unreadable copies the same way.
    static QString MoveToCopy(const QString& fileName, bool& replaced);

private:
    // Hands each game on as it is read, so that only the games kept take memory; returns
    // how many there were.
    using GameSink = std::function<void(std::unique_ptr<TVysledekHry>)>;
    // The game of section Game<position>, or none when the section has no valid BoardSize.
    std::unique_ptr<TVysledekHry> ReadGame(const IniFile& ini, int position) const;
    int ReadGames(const IniFile& ini, const GameSink& sink) const;
    enum class Contents { Games, Unreadable, NotAFile };
    // The games of the file, or none when it is missing, not a regular file or too large.
    // Games: the file, if there is one, gave a game or held nothing.
    Contents ReadGames(const QString& fileName, const GameSink& sink) const;
    struct PendingFiles {
        QStringList read;
        QStringList unreadable;
    };
    // Hands on the games of the pending files that are not among the keys given, adding
    // theirs.
    PendingFiles ReadPendingGames(const QString& fileName, QSet<QString>& keys,
                                  const GameSink& sink) const;
    void MovePendingAside(const QStringList& unreadable);
    // Writes the games that no file holds yet to a new pending file.
    void KeepAside(const QString& fileName, const TVysledkyHry& games, const QString& lockProblem,
                   const IniFile::WriteStep& write);
    void WriteGame(IniFile& ini, int position, const TVysledekHry& record) const;
    // Moves an unreadable file to the first free name of its copies (MovedAside) and hands
    // that name back.
    QString MoveAside(const QString& fileName);

    const RegionalFormats& formats_;
    // The file last read or written and its games as it held them then. A save to any other
    // file merges nothing.
    QString source_;
    QStringList known_;
    QString movedAside_;
    bool replacedCopy_ = false;
    QStringList pendingMovedAside_;
    bool notAFile_ = false;
};
