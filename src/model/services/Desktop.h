// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Hands web addresses to the desktop's default handlers. When the desktop has no handler at all
// the user is told; what a handler does afterwards is its own.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void OpenUrl(const QString& address) = 0;
};
