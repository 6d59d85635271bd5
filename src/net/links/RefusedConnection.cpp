// SPDX-License-Identifier: MIT
#include "RefusedConnection.h"

#include <utility>

RefusedConnection::RefusedConnection(QString reason)
    : reason_(std::move(reason)), context_(std::make_unique<QObject>())
{
    QMetaObject::invokeMethod(
        context_.get(),
        [this] {
            // Whoever hears of the end may free this link, and the object running this with
            // it: nothing of either is touched after.
            context_.release()->deleteLater();
            const QString reason = reason_;
            OnClosed(reason);
        },
        Qt::QueuedConnection);
}

void RefusedConnection::Send(const QByteArray&) {}

void RefusedConnection::Close()
{
    context_.reset();
}
