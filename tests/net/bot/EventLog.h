// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QString>

// A log of what a table's program did, one JSON object a line, each numbered and timed on a
// clock that the logs of one program share: merged by number, they tell what came first.
class EventLog {
public:
    struct Clock {
        Clock() { started.start(); }
        QElapsedTimer started;
        qint64 next = 0;
    };

    EventLog(const QString& path, Clock& clock);
    bool IsOpen() const { return file_.isOpen(); }
    // Adds "n" and "ms" and writes the line at once, so that a killed program leaves it.
    void Write(QJsonObject entry);

private:
    QFile file_;
    Clock& clock_;
};
