// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The short code of a table, which the host shows and a guest types: eight characters of
// Crockford's base 32 (40 bits), shown as "ABCD-EFGH". Both sides derive the TLS pre-shared
// key from it (TableKey), so only who knows the code gets in, and the link is encrypted with it.
class TableCode {
public:
    static constexpr int Length = 8;
    // Where a player keeps a table's code of their own, which every table hosted takes.
    static constexpr char Variable[] = "KARTIX_TABLE_CODE";

    // A new code from the system's random source, as it is shown.
    static QString Generate();
    // The code as typed, in capitals without the dash and spaces, with the letters that look
    // like digits read as them (O as 0, I and L as 1); empty when it is no code.
    static QString Normalized(const QString& typed);
    // The code kept in the environment's Variable, as it is shown; empty when there is none
    // or it is no code.
    static QString FromEnvironment();
};
