// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// The TLS pre-shared key of a table's code. Apart from the code itself, because its hash
// comes from Qt Network, which only the network plugin links.
class TableKey {
public:
    // PBKDF2 rounds: every guess of a code that a recorded handshake lets an eavesdropper
    // try costs that many hashes.
    static constexpr int Rounds = 100000;
    static constexpr int Size = 32;

    // The key of a code (normalised first) for a table's salt, which the host makes for each
    // table and tells in the handshake, so that no table of keys made in advance fits it.
    static QByteArray Derive(const QString& code, const QByteArray& salt);
};
