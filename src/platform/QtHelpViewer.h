// SPDX-License-Identifier: MIT
#pragma once

#include "services/HelpViewer.h"

#include <memory>

class Desktop;
class HelpWindow;

// Shows the help in the game's own help window, one for the whole run, which hands the links
// that lead out of the help to the desktop. Holds that window once it was shown, so it must be
// destroyed before the application object.
class QtHelpViewer : public HelpViewer {
public:
    explicit QtHelpViewer(Desktop& desktop);
    ~QtHelpViewer() override;
    QtHelpViewer(const QtHelpViewer&) = delete;
    QtHelpViewer& operator=(const QtHelpViewer&) = delete;

    void ShowHelp(const QString& chmPath) override;

private:
    Desktop& desktop_;
    std::unique_ptr<HelpWindow> help_;
};
