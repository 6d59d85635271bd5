// SPDX-License-Identifier: MIT
#pragma once

#include "services/AppPaths.h"

class SystemAppPaths : public AppPaths {
public:
    QString AppDataFolder() const override;
    QString ConfigFolder() const override;
    // Raises a KartixError when the game's files are missing.
    QString GameFilesFolder() const override;
    // The sound plugin's file, for the program only: the tests load their own.
    static QString SoundPlugin();
    // The network plugin's file, for the program only.
    static QString NetworkPlugin();
};
