// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Why a call to the system failed, as a short phrase in the user's language that follows a
// colon in a message: our own words for the reasons a player meets (no permission, a read-only
// disk, a full disk, a missing file or folder), the system's own text for the rest.
QString SystemReason(int error);
