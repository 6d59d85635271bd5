// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class AppPaths {
public:
    virtual ~AppPaths() = default;
    // The user's application data folder; empty when it cannot be determined.
    virtual QString AppDataFolder() const = 0;
    // The real folder of the running executable, where its picture sets and help lie.
    virtual QString ExecutableFolder() const = 0;
};

// The path with a trailing "/" added when it has none.
QString WithTrailingSlash(const QString& path);
