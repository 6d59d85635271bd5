// SPDX-License-Identifier: MIT
#pragma once

#include "core/EventSlot.h"

#include <QByteArray>
#include <QString>

// One link between the host of a table and a guest, carrying bytes both ways: a TLS socket
// in the game, an in-process pair in the tests.
class Connection {
public:
    virtual ~Connection() = default;
    // Queued in order; after Close or OnClosed nothing more is sent.
    virtual void Send(const QByteArray& bytes) = 0;
    // Ends the link from this side: neither OnReceived nor OnClosed follows.
    virtual void Close() = 0;

    EventSlot<const QByteArray&> OnReceived;
    // The link ended from the other side or broke; the reason is for the player, empty when
    // the other side simply closed it.
    EventSlot<const QString&> OnClosed;
};
