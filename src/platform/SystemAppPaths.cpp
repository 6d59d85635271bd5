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

// A base folder by the XDG rules: the variable when it holds an absolute path (a relative one
// is no path at all), else the default under the home folder.
QString XdgFolder(const char* variable, const QString& underHome)
{
    const QString folder = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(folder))
        return QDir::cleanPath(folder);
    QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home))
        home = AccountHome();
    if (!QDir::isAbsolutePath(home))
        return {};
    return QDir::cleanPath(home + u'/' + underHome);
}

} // namespace

QString SystemAppPaths::AppDataFolder() const
{
    return XdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString SystemAppPaths::ConfigFolder() const
{
    return XdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString SystemAppPaths::GameFilesFolder() const
{
    return FindGameFiles(QCoreApplication::applicationFilePath(),
                         QStringLiteral(KARTIX_DATA_FROM_PROGRAMS));
}

QString SystemAppPaths::SoundPlugin()
{
    return FindPlugin(QCoreApplication::applicationFilePath(),
                      QStringLiteral(KARTIX_PLUGINS_FROM_PROGRAMS),
                      QStringLiteral(KARTIX_SOUND_PLUGIN_FILE));
}

QString SystemAppPaths::NetworkPlugin()
{
    return FindPlugin(QCoreApplication::applicationFilePath(),
                      QStringLiteral(KARTIX_PLUGINS_FROM_PROGRAMS),
                      QStringLiteral(KARTIX_NET_PLUGIN_FILE));
}
