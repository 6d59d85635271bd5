// SPDX-License-Identifier: MIT
#pragma once

// Makes the game's own widgets known to QAccessible: the board and its cards, the
// announcements, the drop-down lists, the menus' check entries, the history's text and the
// status bar's panels. Once per application, before any of them is shown: an object keeps the
// interface it first got.
void InstallAccessibility();
