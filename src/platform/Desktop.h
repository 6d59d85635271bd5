// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Hands web addresses and files to the desktop's default handlers. Nothing is reported when a
// handler is missing or fails.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void OpenUrl(const QString& address) = 0;
    virtual void OpenFile(const QString& path) = 0;
};

class QtDesktop : public Desktop {
public:
    void OpenUrl(const QString& address) override;
    void OpenFile(const QString& path) override;
};
