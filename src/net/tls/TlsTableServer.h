// SPDX-License-Identifier: MIT
#pragma once

#include "links/NetworkLinks.h"

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>

#include <map>
#include <memory>

class QSslSocket;
class Timer;
class TimerService;

// The host's door: takes TCP connections, lets in only who knows the table's code (TLS with
// the key derived from it) and hands each link to the table once its handshake is done. A
// machine that gives a wrong code waits before it may try again, twice as long each time,
// and after MaxCodeTries it is not let in any more.
class TlsTableServer : public QTcpServer, public TableDoor {
public:
    static constexpr int MaxCodeTries = 5;
    static constexpr int FirstWait = 1000;
    // A handshake that takes longer is cut: nobody holds the door open by saying nothing.
    static constexpr int HandshakeTimeout = 10000;
    static constexpr int MaxHandshakes = 8;

    TlsTableServer(const QString& code, TimerService& timers);
    ~TlsTableServer() override;

    quint16 Port() const override;
    int WrongTries(const QHostAddress& address) const;
    bool Refuses(const QHostAddress& address) const;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Door {
        int wrongTries = 0;
        std::unique_ptr<Timer> wait;
    };
    struct Handshake {
        QHostAddress address;
        std::unique_ptr<Timer> timeout;
    };

    static QHostAddress Plain(const QHostAddress& address);
    void Finish(QSslSocket* socket, bool wrongCode);

    TimerService& timers_;
    QByteArray salt_;
    QByteArray key_;
    std::map<QString, Door> doors_;
    std::map<QSslSocket*, Handshake> handshakes_;
};
