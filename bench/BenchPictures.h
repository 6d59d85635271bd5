// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Writes a complete picture set of 256 x 256 bitmaps, larger than the bundled ones, as a
// player's own set might hold. False when a file cannot be written.
bool WriteLargePictureSet(const QString& folder);
