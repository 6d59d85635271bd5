// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Hands web addresses and files to the desktop's default handlers and shows the help. Nothing
// is reported when a handler is missing or fails.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void OpenUrl(const QString& address) = 0;
    virtual void OpenFile(const QString& path) = 0;
    // Shows the default topic of a compiled HTML help file in a window of its own that no other
    // window owns and that does not block them.
    virtual void ShowHelp(const QString& chmPath) = 0;
};
