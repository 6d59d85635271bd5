// SPDX-License-Identifier: MIT
#pragma once

#include "EventLog.h"
#include "board/HraciPlocha.h"
#include "core/EventSlot.h"
#include "session/TableHost.h"
#include "support/NumberedFaces.h"
#include "support/ScriptedRandom.h"
#include "tls/TlsTableServer.h"

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// The host of one seeded game for the tests across processes: it waits for a guest in every
// remote seat, plays the game with the computer in the others, and ends once its guests have
// left. Its log holds every message on every link; its deal log holds what only it knows:
// the deal and every card's side as it changes, numbered on the same clock.
class HostBot {
public:
    struct Options {
        QHostAddress address{QHostAddress::LocalHost};
        quint16 port = 0;
        QString code;
        int players = 2;
        QList<int> remoteSeats;
        int level = 2;
        int boardSize = 0;
        unsigned seed = 1;
        QString logPath;
        QString dealPath;
    };
    // How long the guests have to leave after the game before the host closes the table.
    static constexpr int LeaveTimeout = 5000;

    HostBot(const Options& options, TimerService& timers);
    ~HostBot();

    // Opens the door; false with the reason when it cannot.
    bool Listen(QString& error);
    quint16 Port() const { return server_.serverPort(); }

    // What a script waits for, one line each: "seat N" taken, "dealt", "pair N" found by a
    // seat, "away N" and "back N", "over".
    EventSlot<const QString&> OnNews;
    // The game is over and its guests are gone (or would not go).
    EventSlot<> OnFinished;

private:
    void SeatChanged(int seat);
    void Deal();
    void GameOver();
    void Finish();

    Options options_;
    EventLog::Clock clock_;
    EventLog log_;
    EventLog deal_;
    ScriptedRandom random_;
    NumberedFaces faces_;
    THraciPlocha board_;
    TableHost host_;
    TlsTableServer server_;
    QObject context_;
    QMap<int, bool> away_;
    int links_ = 0;
    bool dealt_ = false;
    bool over_ = false;
};
