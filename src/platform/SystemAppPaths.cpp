// SPDX-License-Identifier: MIT
#include "SystemAppPaths.h"

#include <QCoreApplication>
#include <QStandardPaths>

QString SystemAppPaths::AppDataFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString SystemAppPaths::ExecutableFolder() const
{
    return QCoreApplication::applicationDirPath();
}
