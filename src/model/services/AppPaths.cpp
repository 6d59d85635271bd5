// SPDX-License-Identifier: MIT
#include "AppPaths.h"

QString WithTrailingSlash(const QString& path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}
