// SPDX-License-Identifier: MIT
#pragma once

#include "core/IniFile.h"
#include "core/OwningList.h"
#include "history/HistoryFile.h"
#include "players/Hraci.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class RegionalFormats;

// How a miss of a user was shown; the codes are those of the file.
enum class MissLookCode { TwoSeconds = 0, FourSeconds = 1, UntilInput = 2 };

// One finished game with copies of its players.
struct TVysledekHry {
    int BoardSize = 0;
    QString PictureSetName;
    // What the two cards of a pair showed: 0 the same picture, 1 a picture and its word, 2 two
    // pictures the set pairs.
    int Pairing = 0;
    double GameStart = 0;
    // GameStart and the time played: the time paused is not part of the game.
    double GameEnd = 0;
    THraci Players;
    // The ways the game was played, where they were not the standard ones, and how long it was
    // paused in whole seconds.
    bool FacesFromWholeSet = false;
    MissLookCode MissLook = MissLookCode::TwoSeconds;
    int PausedSeconds = 0;
    // A date text of the file that no known form reads, kept to be written back as it was;
    // the date-time itself is then 0.
    std::optional<QString> GameStartText;
    std::optional<QString> GameEndText;
};

// The finished games, newest first, with an optional capacity, kept between runs in a file
// that other running games may share (HistoryFile).
class TVysledkyHry {
public:
    using Records = std::vector<std::unique_ptr<TVysledekHry>>;
    // The games a player's history keeps, at a window or at a table without one.
    static constexpr int Capacity = 50;

    explicit TVysledkyHry(const RegionalFormats& formats);

    // Any negative value means no limit. Only adding enforces it.
    int MaxCount() const { return maxCount_; }
    void SetMaxCount(int maxCount) { maxCount_ = maxCount; }

    // A new record at position 0; beyond the capacity the last record goes.
    TVysledekHry* AddFirst();
    // A new record at the end; beyond the capacity the record at position 0 goes.
    TVysledekHry* AddLast() { return AddLast(std::make_unique<TVysledekHry>()); }
    // The same with a record made elsewhere, such as one read from a file.
    TVysledekHry* AddLast(std::unique_ptr<TVysledekHry> record);
    // Records a finished game at position 0 with copies of the players' names, roles, levels
    // and scores.
    TVysledekHry* AddGame(int boardSize, const THraci& players, double gameStart, double gameEnd,
                          const QString& pictureSetName);
    // Adds games that other running games recorded; then all are ordered by their end, newest
    // first, and the newest MaxCount are kept. No games leave the order as it is.
    void MergeGames(Records games);
    void Delete(int index) { records_.Delete(index); }
    void Clear() { records_.Clear(); }
    int Count() const { return records_.Count(); }
    TVysledekHry* Items(int index) const { return records_.Items(index); }

    // Replaces the records with the games of the file; never fails (HistoryFile::Load).
    void LoadFromFile(const QString& fileName) { file_.Load(fileName, *this); }
    static constexpr std::chrono::milliseconds LockWait = HistoryFile::LockWait;
    // Replaces the file with the records as a whole, joining what other running games wrote
    // meanwhile, or raises KartixError (HistoryFile::Save).
    void SaveToFile(const QString& fileName, std::chrono::milliseconds lockWait = LockWait,
                    const IniFile::WriteStep& write = IniFile::WriteAll)
    {
        file_.Save(fileName, *this, lockWait, write);
    }
    // Where the last LoadFromFile or SaveToFile moved an unreadable file; empty when it did not.
    // Whether that replaced the oldest copy, as every name of the copies was taken.
    const QString& MovedAside() const { return file_.MovedAside(); }
    bool ReplacedCopy() const { return file_.ReplacedCopy(); }
    // Where they moved the pending files that they could not read.
    const QStringList& PendingMovedAside() const { return file_.PendingMovedAside(); }
    // Whether the last LoadFromFile found a folder, a pipe or a device in the file's place.
    bool NotAFile() const { return file_.NotAFile(); }

private:
    // Whether a record just added pushes out the one at the other end. The new record itself
    // is never removed, so a capacity of 0 keeps just the newest.
    bool OverCapacity() const;

    OwningList<TVysledekHry> records_;
    int maxCount_ = -1;
    HistoryFile file_;
};
