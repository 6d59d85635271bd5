// SPDX-License-Identifier: MIT
#include "TlsConnection.h"

#include "tls/TableKey.h"
#include "wire/FrameReader.h"

#include <QCoreApplication>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslPreSharedKeyAuthenticator>
#include <QSslSocket>
#include <QTimer>

namespace {

QString WrongCode()
{
    return QCoreApplication::translate("TlsConnection",
                                       "Stůl kód nepřijal, nebo po špatných pokusech chvíli "
                                       "nepřijímá nikoho. Zkontrolujte kód a zkuste to znovu.");
}

} // namespace

void TlsConnection::Configure(QSslConfiguration& configuration)
{
    configuration.setProtocol(QSsl::TlsV1_2);
    // The key authenticates both sides: there is no certificate to verify.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    // Both suites take the pre-shared key, so a peer without it cannot complete the handshake,
    // which matters because no certificate is checked.
    configuration.setCiphers({QSslCipher(QStringLiteral("ECDHE-PSK-CHACHA20-POLY1305")),
                              QSslCipher(QStringLiteral("ECDHE-PSK-AES256-CBC-SHA384"))});
}

std::unique_ptr<TlsConnection> TlsConnection::Connect(const QString& host, quint16 port,
                                                      const QString& code)
{
    auto* socket = new QSslSocket;
    QSslConfiguration configuration = socket->sslConfiguration();
    Configure(configuration);
    socket->setSslConfiguration(configuration);
    // The salt arrives only during the handshake, as the identity hint, so the key is derived here
    // and not before connecting. The handler has to be in place before connectToHostEncrypted
    // starts.
    QObject::connect(socket, &QSslSocket::preSharedKeyAuthenticationRequired, socket,
                     [code](QSslPreSharedKeyAuthenticator* authenticator) {
                         authenticator->setIdentity(Identity);
                         authenticator->setPreSharedKey(
                             TableKey::Derive(code, authenticator->identityHint()));
                     });
    auto connection = std::make_unique<TlsConnection>(socket);
    socket->connectToHostEncrypted(host, port);
    return connection;
}

// A host's socket arrives already encrypted and its encrypted signal has passed, so open_ is read
// from the socket. A guest's socket starts with open_ false and waits for that signal in Bind.
TlsConnection::TlsConnection(QSslSocket* socket)
    : socket_(socket), context_(std::make_unique<QObject>()), open_(socket->isEncrypted())
{
    // What a peer sends is taken a few frames at a time, however much it pushes.
    socket_->setReadBufferSize(4 * FrameReader::MaxFrameSize);
    Bind();
}

TlsConnection::~TlsConnection()
{
    Close();
}

// Every connection has context_ as its receiver, so resetting it in Close cuts all of them at once
// and no handler runs on a link that is closed or destroyed.
void TlsConnection::Bind()
{
    QObject::connect(socket_, &QSslSocket::encrypted, context_.get(), [this] {
        // From here Send writes directly; what was queued during the handshake goes out first, in
        // the order it was given.
        open_ = true;
        socket_->write(pending_);
        pending_.clear();
    });
    QObject::connect(socket_, &QSslSocket::readyRead, context_.get(), [this] {
        if (!finished_)
            OnReceived(socket_->readAll());
    });
    // An end before encryption is reported as a wrong code, since the peer gives no other sign of
    // it; after encryption the reason is empty.
    QObject::connect(socket_, &QSslSocket::disconnected, context_.get(),
                     [this] { Fail(open_ ? QString() : WrongCode()); });
    QObject::connect(
        socket_, &QSslSocket::errorOccurred, context_.get(),
        [this](QAbstractSocket::SocketError error) {
            // A refused connection, for example, falls to the else branch and shows the socket's
            // own error text, because the code was never tried.
            if (open_ || error == QAbstractSocket::RemoteHostClosedError ||
                error == QAbstractSocket::SslHandshakeFailedError)
                Fail(open_ ? QString() : WrongCode());
            else
                Fail(QCoreApplication::translate("TlsConnection", "Ke stolu se nelze připojit: %1")
                         .arg(socket_->errorString()));
        });
}

// One break can raise both errorOccurred and disconnected; only the first gets through. finished_
// is set before OnClosed, so a Send from inside that handler does nothing.
void TlsConnection::Fail(const QString& reason)
{
    if (finished_)
        return;
    finished_ = true;
    OnClosed(reason);
}

void TlsConnection::Send(const QByteArray& bytes)
{
    if (finished_)
        return;
    if (open_)
        socket_->write(bytes);
    else
        pending_.append(bytes);
}

// A second call, such as the destructor's after an explicit Close, finds socket_ null and returns.
// OnClosed is not raised for a close made from this side.
void TlsConnection::Close()
{
    if (socket_ == nullptr)
        return;
    finished_ = true;
    QSslSocket* socket = std::exchange(socket_, nullptr);
    // The socket may be in the middle of its own notification, and may still have to send a
    // last message: it goes once that is out, or after a grace time.
    context_.reset();
    QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(CloseGrace, socket, &QObject::deleteLater);
    // With no connection or nothing left in either the plain or the encrypted buffer there is
    // nothing to wait for, so the socket is cut at once.
    if (socket->state() != QAbstractSocket::ConnectedState ||
        socket->bytesToWrite() + socket->encryptedBytesToWrite() == 0) {
        socket->abort();
        socket->deleteLater();
    } else {
        // Lets the buffered bytes go out first; the disconnected signal then deletes the socket,
        // or the timer does after CloseGrace.
        socket->disconnectFromHost();
    }
}
