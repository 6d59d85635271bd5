// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

// True when the command line asks for the help or the version (-h, --help, --help-all, -v,
// --version), which only print and end the program, so that it can answer without a display.
// Qt's own options (-style fusion, -platform xcb, ...) are no such request.
bool AsksForHelpOrVersion(int argc, const char* const* argv);

// True when the command line asks for a table without a window (--host): it runs without a
// display, and no display is opened for it.
bool AsksToHost(int argc, const char* const* argv);

// What the help says the program is, in the language of the translations installed.
QString ProgramDescription();

// True when the program would start on Qt's default platform and there is no display for it:
// neither DISPLAY nor WAYLAND_DISPLAY is set, and neither QT_QPA_PLATFORM nor -platform names
// another platform. Such a start can still print the help or refuse an option, then says why it
// cannot show its window.
bool FindsNoDisplay(int argc, const char* const* argv);

// While it lives, Qt's debug messages, information and warnings are dropped: a run that only
// prints (the help, the version, an option refused, no display) prints nothing but its answer,
// also where Qt misses a runtime folder. Errors and fatal messages still go out.
class QuietDiagnostics {
public:
    QuietDiagnostics();
    ~QuietDiagnostics();
    QuietDiagnostics(const QuietDiagnostics&) = delete;
    QuietDiagnostics& operator=(const QuietDiagnostics&) = delete;

private:
    QtMessageHandler previous_;
};
