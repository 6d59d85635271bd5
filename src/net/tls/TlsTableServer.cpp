// SPDX-License-Identifier: MIT
#include "TlsTableServer.h"

#include "services/Timer.h"
#include "tls/TableKey.h"
#include "tls/TlsConnection.h"

#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslPreSharedKeyAuthenticator>
#include <QSslSocket>

namespace {

constexpr int SaltSize = 16;

} // namespace

// Salt and key are made once and serve every guest of this server, so the slow derivation is not
// repeated for each connection. The key is derived from the hex text, not the raw bytes, because
// that text is what the guest receives and hashes.
TlsTableServer::TlsTableServer(const QString& code, TimerService& timers) : timers_(timers)
{
    QByteArray salt(SaltSize, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    // Told to the guest as the PSK identity hint, which is text.
    salt_ = salt.toHex();
    key_ = TableKey::Derive(code, salt_);
}

TlsTableServer::~TlsTableServer()
{
    // The slots are cut first so that no signal from a dying socket reaches a server that is being
    // destroyed.
    for (auto& [socket, handshake] : handshakes_) {
        socket->disconnect(this);
        socket->deleteLater();
    }
}

// An IPv4 machine may show up as IPv4 or as IPv4-mapped IPv6; both forms must lead to the same
// entry in doors_, or its tries would be counted apart.
QHostAddress TlsTableServer::Plain(const QHostAddress& address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : address;
}

quint16 TlsTableServer::Port() const
{
    return serverPort();
}

int TlsTableServer::WrongTries(const QHostAddress& address) const
{
    const auto door = doors_.find(Plain(address).toString());
    return door == doors_.end() ? 0 : door->second.wrongTries;
}

// A running wait refuses for a while; reaching MaxCodeTries refuses for as long as this server
// lives.
bool TlsTableServer::Refuses(const QHostAddress& address) const
{
    const auto door = doors_.find(Plain(address).toString());
    return door != doors_.end() &&
           (door->second.wrongTries >= MaxCodeTries || door->second.wait->isEnabled());
}

void TlsTableServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        socket->deleteLater();
        return;
    }
    const QHostAddress address = Plain(socket->peerAddress());
    // The limit counts the unfinished handshakes of all addresses together; a finished one leaves
    // the map and frees its place.
    if (Refuses(address) || handshakes_.size() >= MaxHandshakes) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    QSslConfiguration configuration = socket->sslConfiguration();
    TlsConnection::Configure(configuration);
    configuration.setPreSharedKeyIdentityHint(salt_);
    socket->setSslConfiguration(configuration);

    Handshake& handshake = handshakes_[socket];
    // Kept here because the socket no longer knows its peer once it has disconnected, and Finish
    // needs the address to count a wrong try.
    handshake.address = address;
    handshake.timeout = timers_.createTimer();
    handshake.timeout->setInterval(HandshakeTimeout);
    handshake.timeout->setHandler([this, socket] { Finish(socket, false); });
    handshake.timeout->setEnabled(true);

    connect(socket, &QSslSocket::preSharedKeyAuthenticationRequired, this,
            [this](QSslPreSharedKeyAuthenticator* authenticator) {
                // Without a key the handshake fails as with a wrong one.
                if (authenticator->identity() == TlsConnection::Identity)
                    authenticator->setPreSharedKey(key_);
            });
    connect(socket, &QSslSocket::encrypted, this, [this, socket] {
        // Erasing the entry also frees its timeout, which would otherwise cut the established
        // link. The server then drops its slots and its parenthood, so the socket belongs to the
        // TlsConnection alone.
        handshakes_.erase(socket);
        socket->disconnect(this);
        socket->setParent(nullptr);
        OnGuest(std::make_unique<TlsConnection>(socket));
    });
    connect(socket, &QSslSocket::errorOccurred, this, [this, socket] {
        // Only a failed handshake counts as a wrong code; a timeout, a plain disconnection or
        // another network error costs the address no try.
        Finish(socket, socket->error() == QAbstractSocket::SslHandshakeFailedError);
    });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] { Finish(socket, false); });
    socket->startServerEncryption();
}

// Error, disconnection and timeout can all come for one socket. The first erases the entry and
// later ones find nothing, so a try is counted once.
void TlsTableServer::Finish(QSslSocket* socket, bool wrongCode)
{
    const auto found = handshakes_.find(socket);
    if (found == handshakes_.end())
        return;
    // Copied, since the erase below destroys the entry that holds it.
    const QHostAddress address = found->second.address;
    // This may run in the timeout's own handler, which may free its timer.
    handshakes_.erase(found);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    if (wrongCode) {
        Door& door = doors_[address.toString()];
        if (!door.wait) {
            door.wait = timers_.createTimer();
            // The wait switches itself off when it fires, which is what lets Refuses admit the
            // address again.
            door.wait->setHandler([wait = door.wait.get()] { wait->setEnabled(false); });
        }
        ++door.wrongTries;
        // The first wrong try waits 1000 ms, the second 2000, the fourth 8000; the cap on the
        // shift keeps the value within an int.
        door.wait->setInterval(FirstWait << std::min(door.wrongTries - 1, 10));
        // Turned off and on so that a wait already begun by a parallel handshake from the same
        // address starts anew with the longer interval.
        door.wait->setEnabled(false);
        door.wait->setEnabled(true);
    }
}
