// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QtGlobal>

// Every message that reaches Qt's handler while it lives.
class MessageLog {
public:
    // The lines are shared by all logs, so this drops what an earlier one left.
    MessageLog() : previous_(qInstallMessageHandler(&Record)) { Lines().clear(); }
    // Puts the former handler back, so nested logs must end in reverse order.
    ~MessageLog() { qInstallMessageHandler(previous_); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void Record(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        // Not passed on to the former handler, which sees nothing meanwhile.
        Lines().append(text);
    }
    QtMessageHandler previous_;
};
