// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>

// A relay between guests and their host that keeps every byte it passes on, both ways, in
// one capture file: what anybody on the path between the machines could read.
class TcpRelay : public QTcpServer {
public:
    TcpRelay(const QString& capturePath, const QString& targetHost, quint16 targetPort);

    bool CaptureOpen() const { return capture_.isOpen(); }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QFile capture_;
    QString targetHost_;
    quint16 targetPort_;
};
