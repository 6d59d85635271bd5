// SPDX-License-Identifier: MIT
#pragma once

#include "services/AppPaths.h"

class SystemAppPaths : public AppPaths {
public:
    QString AppDataFolder() const override;
    QString ExecutableFolder() const override;
    QString ConfigFolder() const override;
};
