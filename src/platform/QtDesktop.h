// SPDX-License-Identifier: MIT
#pragma once

#include "services/Desktop.h"

#include <memory>

class HelpWindow;

// Holds the help window once it was shown, so it must be destroyed before the application
// object.
class QtDesktop : public Desktop {
public:
    QtDesktop();
    ~QtDesktop() override;
    QtDesktop(const QtDesktop&) = delete;
    QtDesktop& operator=(const QtDesktop&) = delete;

    void OpenUrl(const QString& address) override;
    void OpenFile(const QString& path) override;
    void ShowHelp(const QString& chmPath) override;

private:
    std::unique_ptr<HelpWindow> help_;
};
