// SPDX-License-Identifier: MIT
#include "TcpRelay.h"

#include <QPointer>
#include <QTcpSocket>

// Pairs each incoming connection with a second one to the target and passes bytes between the two
// until either ends. Each chunk goes into the capture before it is written onward, so the file
// mixes both directions and all connections in the order they were passed. Whether the capture
// could be opened shows only through CaptureOpen().
TcpRelay::TcpRelay(const QString& capturePath, const QString& targetHost, quint16 targetPort)
    : capture_(capturePath), targetHost_(targetHost), targetPort_(targetPort)
{
    (void)capture_.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void TcpRelay::incomingConnection(qintptr descriptor)
{
    auto* near = new QTcpSocket(this);
    if (!near->setSocketDescriptor(descriptor)) {
        delete near;
        return;
    }
    auto* far = new QTcpSocket(this);
    // Bytes from either side before the other is there wait in the sockets' buffers.
    const auto pass = [this](QTcpSocket* from, QTcpSocket* to) {
        if (to->state() != QAbstractSocket::ConnectedState)
            return;
        const QByteArray bytes = from->readAll();
        capture_.write(bytes);
        capture_.flush();
        to->write(bytes);
    };
    connect(near, &QTcpSocket::readyRead, this, [=] { pass(near, far); });
    connect(far, &QTcpSocket::readyRead, this, [=] { pass(far, near); });
    // readyRead does not repeat for bytes already announced, so what near received during the
    // connecting would be stuck until more came.
    connect(far, &QTcpSocket::connected, this, [=] { pass(near, far); });
    // Either side ending ends both, once what is left was passed on.
    const QPointer<QTcpSocket> nearEnd(near);
    const QPointer<QTcpSocket> farEnd(far);
    // May run several times, as an error and a disconnect can both arrive and closing one side
    // closes the other; the pointers turn null once a socket is deleted.
    const auto end = [nearEnd, farEnd] {
        for (const QPointer<QTcpSocket>& socket : {nearEnd, farEnd}) {
            if (socket) {
                socket->disconnectFromHost();
                socket->deleteLater();
            }
        }
    };
    for (QTcpSocket* socket : {near, far}) {
        connect(socket, &QTcpSocket::disconnected, this, end);
        connect(socket, &QTcpSocket::errorOccurred, this, end);
    }
    far->connectToHost(targetHost_, targetPort_);
}
