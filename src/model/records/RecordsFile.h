// SPDX-License-Identifier: MIT
#pragma once

#include "core/IniFile.h"

#include <QString>

#include <chrono>

class GameRecords;

// The file of the records, which several running games share: a line per game in UTF-8 with
// times as whole seconds since 1970 in UTC and numbers in decimal, so that it reads the same
// in any locale. Every save joins what the file holds, so a game that another running game
// wrote meanwhile is neither lost nor counted twice.
class RecordsFile {
public:
    // Twenty years of games every evening take about 2 MB; a file is never read past this, so
    // that memory stays bounded however large the file grew.
    static constexpr qint64 MaxFileSize = 8 * 1024 * 1024;
    static constexpr std::chrono::milliseconds LockWait{10000};

    enum class Contents { Missing, Games, Unreadable };

    // Joins the games of the file to the records. A file that cannot be read, or one past
    // MaxFileSize, is moved aside (MovedAside) so that the next save does not replace it.
    Contents Load(const QString& fileName, GameRecords& records);
    // Joins the games of the file to the records and replaces the file with them all, under a
    // lock file beside it; raises KartixError and leaves the file as it was when the lock is
    // not had within lockWait or the file cannot be written. A file that cannot be read is
    // moved aside first. When the games would make a file past MaxFileSize, the oldest stay
    // out of it. Records that never held a game and were never cleared write no file.
    void Save(const QString& fileName, GameRecords& records, std::chrono::milliseconds lockWait,
              const IniFile::WriteStep& write = IniFile::WriteAll);
    // Where the last Load or Save moved an unreadable file; empty when it did not.
    const QString& MovedAside() const { return movedAside_; }

    // The file's text for the records, and the records of a text; false for a text that is not
    // a records file.
    static QByteArray ToBytes(const GameRecords& records, qint64 maxBytes = MaxFileSize);
    static bool Parse(const QByteArray& bytes, GameRecords& records);

private:
    Contents Join(const QString& fileName, GameRecords& records);

    QString movedAside_;
};
