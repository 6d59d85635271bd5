// SPDX-License-Identifier: MIT
#include "TableKey.h"

#include "tls/TableCode.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>

// Stretches the normalised code with the salt through PBKDF2, so "abcd-efgh" and "ABCDEFGH" give
// the same key.
QByteArray TableKey::Derive(const QString& code, const QByteArray& salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, TableCode::Normalized(code).toLatin1(),
        QByteArrayLiteral("Kartix table ") + salt, Rounds, Size);
}
