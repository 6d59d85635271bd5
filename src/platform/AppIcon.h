// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The game's icon, for the windows of both programs: from the desktop's icon theme where the
// game is installed, else the one built into the program (a build tree, an unpacked folder).
QIcon KartixIcon();

// Gives the program's windows the game's icon, unless they have one already.
void UseKartixIcon();
