// SPDX-License-Identifier: MIT
#include "PluginNetworkLinks.h"

#include "links/RefusedConnection.h"

#include <QCoreApplication>
#include <QPluginLoader>

#include <utility>

// Loads the plugin through Links on the first call of Open, Connect, Announce or Browse and passes
// each call on to it. When loading fails, missing_ keeps the reason, and each method reports the
// failure in the form its own caller expects.
PluginNetworkLinks::PluginNetworkLinks(QString pluginPath) : pluginPath_(std::move(pluginPath)) {}

NetworkLinks* PluginNetworkLinks::Links()
{
    if (loaded_)
        return links_;
    // Set before the attempt, so a failed load is not tried again and its warning appears once.
    loaded_ = true;
    // The plugin stays loaded for the rest of the run: the links' code lives in it.
    QPluginLoader plugin(pluginPath_);
    // The cast gives nullptr both when nothing loaded and when the plugin has another interface
    // id.
    links_ = qobject_cast<NetworkLinks*>(plugin.instance());
    if (!links_) {
        missing_ =
            QCoreApplication::translate("PluginNetworkLinks", "Síťová hra není k dispozici: %1")
                .arg(plugin.errorString());
        qWarning("Kartix: %s", qPrintable(missing_));
    }
    return links_;
}

std::unique_ptr<TableDoor> PluginNetworkLinks::Open(quint16 port, const QString& code,
                                                    TimerService& timers, QString& error)
{
    if (NetworkLinks* links = Links())
        return links->Open(port, code, timers, error);
    error = missing_;
    return nullptr;
}

std::unique_ptr<Connection> PluginNetworkLinks::Connect(const QString& host, quint16 port,
                                                        const QString& code)
{
    if (NetworkLinks* links = Links())
        return links->Connect(host, port, code);
    // A link rather than nullptr, so the caller hears the reason through OnClosed as for any
    // failed connection.
    return std::make_unique<RefusedConnection>(missing_);
}

std::unique_ptr<TableAnnouncement> PluginNetworkLinks::Announce(const QString& name, quint16 port,
                                                                int freeSeats, int seats)
{
    NetworkLinks* links = Links();
    return links ? links->Announce(name, port, freeSeats, seats) : nullptr;
}

std::unique_ptr<TableFinder> PluginNetworkLinks::Browse()
{
    NetworkLinks* links = Links();
    return links ? links->Browse() : nullptr;
}
