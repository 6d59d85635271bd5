// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class AppPaths {
public:
    virtual ~AppPaths() = default;
    // The user's application data folder; empty when it cannot be determined.
    virtual QString AppDataFolder() const = 0;
    // The folder of the game's own files, which it only reads: picture sets, help, list of
    // changes. Beside the executable in a build, in the shared data folder when installed.
    virtual QString GameFilesFolder() const = 0;
    // The user's configuration folder; empty when it cannot be determined.
    virtual QString ConfigFolder() const = 0;

    // A file or folder among the game's own files.
    QString GameFile(const QString& name) const;
    // The game's own folder in the user's data folder, with a trailing "/": the history and
    // the user's picture sets live there.
    QString KartixDataFolder() const;
    QString HistoryFile() const;
    // The records of all games played, which outlive the history's capacity.
    QString RecordsFile() const;
    QString UserSetsFolder() const;
    // The file that keeps the last setup between runs; empty without a configuration folder.
    QString SetupFile() const;
};

// The path with a trailing "/" added when it has none.
QString WithTrailingSlash(const QString& path);
