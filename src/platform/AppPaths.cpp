// SPDX-License-Identifier: MIT
#include "AppPaths.h"

#include <QCoreApplication>
#include <QStandardPaths>

// Gets the system's folders from Qt. ExecutableFolder needs the application object to exist;
// WithTrailingSlash never doubles a final "/".
QString SystemAppPaths::AppDataFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString SystemAppPaths::ExecutableFolder() const
{
    return QCoreApplication::applicationDirPath();
}

QString WithTrailingSlash(const QString& path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}
