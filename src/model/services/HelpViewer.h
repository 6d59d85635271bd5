// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Shows compiled HTML help files.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Shows the default topic of the file in a window of its own that no other window owns
    // and that does not block them.
    virtual void ShowHelp(const QString& chmPath) = 0;
};
