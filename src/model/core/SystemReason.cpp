// SPDX-License-Identifier: MIT
#include "SystemReason.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

// Translates an errno value into a phrase for a message, using fixed translated texts for selected
// errors and strerror_r for the others.
QString SystemReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return QCoreApplication::translate("SystemReason", "nemáte potřebné oprávnění");
    case EROFS: return QCoreApplication::translate("SystemReason", "disk je jen pro čtení");
    case ENOSPC: return QCoreApplication::translate("SystemReason", "disk je plný");
    case EDQUOT:
        return QCoreApplication::translate("SystemReason",
                                           "vyčerpali jste místo, které máte na disku vyhrazené");
    case ENOENT:
        return QCoreApplication::translate("SystemReason", "soubor nebo složka neexistuje");
    case ENOTDIR: return QCoreApplication::translate("SystemReason", "část cesty není složka");
    default: break;
    }
    // The GNU form, which is safe on any thread, in the language of the user's LC_MESSAGES.
    char buffer[256];
    // The returned pointer must be used, not buffer: this form may return a constant string and
    // leave buffer unwritten. The conversion copies the text before buffer goes away.
    return QString::fromLocal8Bit(strerror_r(error, buffer, sizeof buffer));
}
