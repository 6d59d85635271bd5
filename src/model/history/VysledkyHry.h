// SPDX-License-Identifier: MIT
#pragma once

#include "core/IniFile.h"
#include "players/Hraci.h"

#include <QString>

#include <deque>
#include <memory>
#include <optional>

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
    // A file larger than that is not read: fifty games take about 10 KB.
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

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
    void Delete(int index);
    void Clear();
    int Count() const { return static_cast<int>(records_.size()); }
    TVysledekHry* Items(int index) const;

    // Replaces the records with the games of the file; never fails, a missing file gives none.
    void LoadFromFile(const QString& fileName);
    // Replaces the file with the records as a whole, or raises KartixError and leaves the old
    // file as it was. No records means no file.
    void SaveToFile(const QString& fileName,
                    const IniFile::WriteStep& write = IniFile::WriteAll) const;

private:
    // Whether a record just added pushes out the one at the other end. The new record itself
    // is never removed, so a capacity of 0 keeps just the newest.
    bool OverCapacity() const;

    const RegionalFormats& formats_;
    std::deque<std::unique_ptr<TVysledekHry>> records_;
    int maxCount_ = -1;
};
