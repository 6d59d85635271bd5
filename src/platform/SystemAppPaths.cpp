// SPDX-License-Identifier: MIT
#include "SystemAppPaths.h"

#include "GameFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace {

// The home folder that the password database gives the account running the game.
QString AccountHome()
{
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return QFile::decodeName(found->pw_dir);
}

} // namespace

QString SystemAppPaths::AppDataFolder() const
{
    // The data home by the XDG rules: a relative XDG_DATA_HOME is no path at all.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(dataHome))
        return QDir::cleanPath(dataHome);
    QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home))
        home = AccountHome();
    if (!QDir::isAbsolutePath(home))
        return {};
    return QDir::cleanPath(home + QStringLiteral("/.local/share"));
}

QString SystemAppPaths::GameFilesFolder() const
{
    return FindGameFiles(QCoreApplication::applicationFilePath(),
                         QStringLiteral(KARTIX_DATA_FROM_PROGRAMS));
}
