// SPDX-License-Identifier: MIT
#pragma once

#include "links/NetworkLinks.h"

#include <QString>

// Network play through the network plugin, which is loaded when a table is first hosted,
// joined or looked for, so that the program starts without the network libraries. Without
// the plugin every way to play over the network is refused with the reason, and one line on
// standard error says it.
class PluginNetworkLinks : public NetworkLinks {
public:
    explicit PluginNetworkLinks(QString pluginPath);

    std::unique_ptr<TableDoor> Open(quint16 port, const QString& code, TimerService& timers,
                                    QString& error) override;
    std::unique_ptr<Connection> Connect(const QString& host, quint16 port,
                                        const QString& code) override;
    std::unique_ptr<TableAnnouncement> Announce(const QString& name, quint16 port, int freeSeats,
                                                int seats) override;
    std::unique_ptr<TableFinder> Browse() override;

private:
    // The plugin's links, or nullptr with missing_ saying why.
    NetworkLinks* Links();

    QString pluginPath_;
    bool loaded_ = false;
    NetworkLinks* links_ = nullptr;
    QString missing_;
};
