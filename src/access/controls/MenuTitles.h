// SPDX-License-Identifier: MIT
#pragma once

class QMenuBar;

// Tells screen readers the title of each menu that the arrows open from the menu bar: between
// the menu that closes and the one that opens, the window under them has the focus for a
// moment, and a screen reader would read it instead.
void TellMenuTitles(QMenuBar& bar);
