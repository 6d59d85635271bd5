// SPDX-License-Identifier: MIT
#include "EventLog.h"

#include <QJsonDocument>

// Writes each entry as one compact JSON line under the shared clock's next number, the first being
// 1, and flushes it before returning.
EventLog::EventLog(const QString& path, Clock& clock) : file_(path), clock_(clock)
{
    (void)file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void EventLog::Write(QJsonObject entry)
{
    entry.insert(QStringLiteral("n"), ++clock_.next);
    entry.insert(QStringLiteral("ms"), clock_.started.elapsed());
    file_.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
    file_.flush();
}
