// SPDX-License-Identifier: MIT
#pragma once

#include "services/Desktop.h"

#include <memory>

class Dialogs;
class HelpWindow;

// Hands addresses and files to the desktop's handlers (xdg-open) and tells the user when the
// desktop has none. Holds the help window once it was shown, so it must be destroyed before the
// application object.
class QtDesktop : public Desktop {
public:
    explicit QtDesktop(Dialogs& dialogs);
    ~QtDesktop() override;
    QtDesktop(const QtDesktop&) = delete;
    QtDesktop& operator=(const QtDesktop&) = delete;

    void OpenUrl(const QString& address) override;
    void OpenFile(const QString& path) override;
    void ShowHelp(const QString& chmPath) override;

private:
    Dialogs& dialogs_;
    std::unique_ptr<HelpWindow> help_;
};
