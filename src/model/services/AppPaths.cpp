// SPDX-License-Identifier: MIT
#include "AppPaths.h"

// Builds the paths of the game's files and folders from the base folders that a derived class
// supplies, adding a slash only where one is lacking.
QString WithTrailingSlash(const QString& path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

QString AppPaths::GameFile(const QString& name) const
{
    return WithTrailingSlash(GameFilesFolder()) + name;
}

QString AppPaths::KartixDataFolder() const
{
    return WithTrailingSlash(AppDataFolder()) + QStringLiteral("Kartix/");
}

QString AppPaths::HistoryFile() const
{
    return KartixDataFolder() + QStringLiteral("vysledky.ini");
}

QString AppPaths::RecordsFile() const
{
    return KartixDataFolder() + QStringLiteral("rekordy.txt");
}

QString AppPaths::UserSetsFolder() const
{
    return KartixDataFolder() + QStringLiteral("sets/");
}

QString AppPaths::SetupFile() const
{
    const QString folder = ConfigFolder();
    // Tested before the slash is added, since an empty folder would turn into "/" and no longer
    // look unknown to the caller.
    return folder.isEmpty() ? QString()
                            : WithTrailingSlash(folder) + QStringLiteral("Kartix/kartix.conf");
}
