// SPDX-License-Identifier: MIT
#include "ErrorReporter.h"

#include "core/KartixError.h"
#include "services/Dialogs.h"

// Runs handlers and shows any std::exception they throw in an error box; other thrown types pass
// through.
void ErrorReporter::Run(const std::function<void()>& handler) const
{
    try {
        handler();
    } catch (const std::exception& error) {
        Report(error);
    }
}

void ErrorReporter::Report(const std::exception& error) const
{
    const auto* known = dynamic_cast<const KartixError*>(&error);
    // what() gives bytes, which are decoded with the local encoding.
    const QString message = known ? known->Message() : QString::fromLocal8Bit(error.what());
    dialogs_.Error(nullptr, ErrorBoxText(message), QStringLiteral("Kartix"));
}

QString ErrorBoxText(const QString& message)
{
    // "Chyba" becomes "Chyba.", but "Chyba!" stays, since "!" is 33 and "." is 46.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}
