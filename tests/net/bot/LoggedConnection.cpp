// SPDX-License-Identifier: MIT
#include "LoggedConnection.h"

#include <QCborValue>

// Carries the bytes of another connection unchanged both ways and decodes them on the side for the
// log. Each direction has its own FrameReader, which keeps an incomplete message until the next
// bytes complete it. Bytes are logged before they are passed on, so a message is numbered ahead of
// what it sets off.
LoggedConnection::LoggedConnection(std::unique_ptr<Connection> inner, EventLog& log, int link)
    : inner_(std::move(inner)), log_(log), link_(link)
{
    inner_->OnReceived = [this](const QByteArray& bytes) {
        Log(received_, bytes, QLatin1StringView("in"));
        OnReceived(bytes);
    };
    inner_->OnClosed = [this](const QString& reason) {
        log_.Write({{"ev", "closed"}, {"link", link_}, {"reason", reason}});
        OnClosed(reason);
    };
}

LoggedConnection::~LoggedConnection()
{
    // The callbacks use this object, and inner_, declared first, is destroyed last. A call from
    // its destructor would find the readers already gone.
    inner_->OnReceived = nullptr;
    inner_->OnClosed = nullptr;
}

void LoggedConnection::Send(const QByteArray& bytes)
{
    Log(sent_, bytes, QLatin1StringView("out"));
    inner_->Send(bytes);
}

void LoggedConnection::Close()
{
    log_.Write({{"ev", "close"}, {"link", link_}});
    inner_->Close();
}

void LoggedConnection::Log(FrameReader& reader, const QByteArray& bytes,
                           QLatin1StringView direction)
{
    reader.Feed(bytes);
    QCborMap message;
    for (;;) {
        switch (reader.Next(message)) {
        case FrameReader::Result::Incomplete: return;
        case FrameReader::Result::Message:
            log_.Write({{"ev", "frame"},
                        {"dir", direction},
                        {"link", link_},
                        {"msg", QCborValue(message).toJsonValue()}});
            break;
        // A malformed message does not end the reading, and the loop goes on to the next one; a
        // broken stream yields no more and ends it.
        case FrameReader::Result::Malformed:
            log_.Write({{"ev", "malformed"}, {"dir", direction}, {"link", link_}});
            break;
        case FrameReader::Result::Broken:
            log_.Write({{"ev", "broken"}, {"dir", direction}, {"link", link_}});
            return;
        }
    }
}
