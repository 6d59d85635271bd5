// SPDX-License-Identifier: MIT
#pragma once

// True when the command line asks for the help or the version (-h, --help, --help-all, -v,
// --version), which only print and end the program, so that it can answer without a display.
// Qt's own options (-style fusion, -platform xcb, ...) are no such request.
bool AsksForHelpOrVersion(int argc, const char* const* argv);
