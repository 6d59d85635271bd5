// SPDX-License-Identifier: MIT
#pragma once

#include "services/Desktop.h"

class Dialogs;

// Hands addresses and files to the desktop's handlers (xdg-open) and tells the user when the
// desktop has none.
class QtDesktop : public Desktop {
public:
    explicit QtDesktop(Dialogs& dialogs);

    void OpenUrl(const QString& address) override;

private:
    Dialogs& dialogs_;
};
