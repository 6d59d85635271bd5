// SPDX-License-Identifier: MIT
#pragma once

#include "EventLog.h"
#include "session/Connection.h"
#include "wire/FrameReader.h"

#include <QLatin1StringView>

#include <memory>

// A link that writes every message it carries, decoded, to a log, as "frame" entries with
// the direction ("out" or "in") and the number of the link.
class LoggedConnection : public Connection {
public:
    LoggedConnection(std::unique_ptr<Connection> inner, EventLog& log, int link);
    ~LoggedConnection() override;

    void Send(const QByteArray& bytes) override;
    void Close() override;

private:
    void Log(FrameReader& reader, const QByteArray& bytes, QLatin1StringView direction);

    std::unique_ptr<Connection> inner_;
    EventLog& log_;
    int link_;
    FrameReader sent_;
    FrameReader received_;
};
