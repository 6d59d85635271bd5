// SPDX-License-Identifier: MIT
#pragma once

#include "session/Connection.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QObject;
class QSslConfiguration;
class QSslSocket;

// A link over TCP with TLS 1.2 and a pre-shared key from the table's code: the key both
// authenticates the two sides and encrypts, with no certificate to make or trust.
class TlsConnection : public Connection {
public:
    // The PSK identity of a guest; the player's names go in the greeting, inside TLS.
    static constexpr char Identity[] = "kartix";
    // How long a closed link may take to hand over what it still has to send.
    static constexpr int CloseGrace = 2000;

    // The guest's side: connects to a table and sends what it is given once the handshake is
    // done. A wrong code ends in OnClosed with a reason.
    static std::unique_ptr<TlsConnection> Connect(const QString& host, quint16 port,
                                                  const QString& code);
    // The host's side: a socket whose handshake is done; the link owns it.
    explicit TlsConnection(QSslSocket* socket);
    ~TlsConnection() override;

    void Send(const QByteArray& bytes) override;
    void Close() override;

    // The settings both sides use: TLS 1.2, ephemeral ECDH with the pre-shared key only.
    static void Configure(QSslConfiguration& configuration);

private:
    void Bind();
    void Fail(const QString& reason);

    QSslSocket* socket_ = nullptr;
    // What the socket's notifications run in: gone, they are all undone.
    std::unique_ptr<QObject> context_;
    bool open_ = false;
    bool finished_ = false;
    QByteArray pending_;
};
