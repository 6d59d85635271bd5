// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>

class HelpWindow;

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
