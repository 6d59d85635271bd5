// SPDX-License-Identifier: MIT
#pragma once

#include "core/IniFile.h"
#include "core/OwningList.h"
#include "players/Hraci.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RegionalFormats;

// One finished game with copies of its players.
struct TVysledekHry {
    int BoardSize = 0;
    QString PictureSetName;
    double GameStart = 0;
    double GameEnd = 0;
    THraci Players;
    // A date text of the file that no known form reads, kept to be written back as it was;
    // the date-time itself is then 0.
    std::optional<QString> GameStartText;
    std::optional<QString> GameEndText;
};

// The finished games, newest first, with an optional capacity, kept between runs in an INI
// file with one section per game. Date-times are stored as text in the given regional formats
// where that text reads back exactly, else in the Czech numeric form, and in UTC besides.
class TVysledkyHry {
public:
    explicit TVysledkyHry(const RegionalFormats& formats);

    // Any negative value means no limit. Only adding enforces it.
    int MaxCount() const { return maxCount_; }
    void SetMaxCount(int maxCount) { maxCount_ = maxCount; }

    // A new record at position 0; beyond the capacity the last record goes.
    TVysledekHry* AddFirst();
    // A new record at the end; beyond the capacity the record at position 0 goes.
    TVysledekHry* AddLast();
    // Records a finished game at position 0 with copies of the players' names, roles, levels
    // and scores.
    TVysledekHry* AddGame(int boardSize, const THraci& players, double gameStart, double gameEnd,
                          const QString& pictureSetName);
    void Delete(int index) { records_.Delete(index); }
    void Clear() { records_.Clear(); }
    int Count() const { return records_.Count(); }
    TVysledekHry* Items(int index) const { return records_.Items(index); }

    // A history file is never read past this size; fifty games take about 10 KB.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    // Replaces the records with the games of the file and of its pending files; never fails,
    // a missing file gives none. Removes the temporary files that an interrupted save left
    // beside it. A file that gives no game although it holds something, or one past
    // MaxFileSize, is moved aside (see MovedAside) so that no later save replaces it.
    void LoadFromFile(const QString& fileName);
    // Another running game holds the lock only while it writes, within moments; one that
    // holds it longer is stuck.
    static constexpr std::chrono::milliseconds LockWait{10000};

    // Replaces the file with the records as a whole, or raises KartixError and leaves the old
    // file as it was. No records means no file. It works under a lock file beside the file;
    // when the file is the one last loaded or saved, the games that other running games added
    // to it since then join the records first, and the newest MaxCount of all are kept. The
    // games that other games kept aside (below) join as well, and their files go.
    //
    // When the lock is not had within lockWait, the games that no file holds yet are written
    // to a pending file of their own, "<name>.pending.<n>", for the next save of any running
    // game to merge; only when that fails too does it raise KartixError.
    void SaveToFile(const QString& fileName, std::chrono::milliseconds lockWait = LockWait,
                    const IniFile::WriteStep& write = IniFile::WriteAll);
    // Where the last LoadFromFile or SaveToFile moved an unreadable file; empty when it did not.
    const QString& MovedAside() const { return movedAside_; }

private:
    // Whether a record just added pushes out the one at the other end. The new record itself
    // is never removed, so a capacity of 0 keeps just the newest.
    bool OverCapacity() const;

    using Records = std::vector<std::unique_ptr<TVysledekHry>>;

    // Hands each game on as it is read, so that only the games kept take memory; returns
    // how many there were.
    using GameSink = std::function<void(std::unique_ptr<TVysledekHry>)>;
    int ReadGames(const IniFile& ini, const GameSink& sink) const;
    // The games of the file, or none when it is missing, not a regular file or too large.
    // Tells whether the file, if there is one, gave a game or held nothing.
    bool ReadGames(const QString& fileName, const GameSink& sink) const;
    // Hands on the games of the pending files that are not among the keys given, adding
    // theirs; returns the files read.
    QStringList ReadPendingGames(const QString& fileName, QSet<QString>& keys,
                                 const GameSink& sink) const;
    // Writes the games that no file holds yet to a new pending file.
    void KeepAside(const QString& fileName, const QString& lockProblem,
                   const IniFile::WriteStep& write);
    void WriteGame(IniFile& ini, int position, const TVysledekHry& record) const;
    // Moves an unreadable file to "<name>.bak", the previous one of which becomes
    // "<name>.bak.1".
    void MoveAside(const QString& fileName);
    // Adds the games that others wrote to the file, keeping the newest MaxCount.
    void MergeNewerGames(Records& newer);

    const RegionalFormats& formats_;
    OwningList<TVysledekHry> records_;
    int maxCount_ = -1;
    // The file last read or written and its games as it held them then, to tell the games
    // that others added since. A save to any other file merges nothing.
    QString source_;
    QStringList known_;
    QString movedAside_;
};
