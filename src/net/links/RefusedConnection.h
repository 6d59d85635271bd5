// SPDX-License-Identifier: MIT
#pragma once

#include "session/Connection.h"

#include <QObject>
#include <QString>

#include <memory>

// A link that never opens: it ends with its reason once the event loop runs, when whoever
// asked for it has bound its OnClosed, and sends nothing.
class RefusedConnection : public Connection {
public:
    explicit RefusedConnection(QString reason);

    void Send(const QByteArray& bytes) override;
    void Close() override;

private:
    QString reason_;
    // What the ending runs in: gone, it never comes.
    std::unique_ptr<QObject> context_;
};
