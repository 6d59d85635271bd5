// SPDX-License-Identifier: MIT
#pragma once

#include "FakeNetwork.h"
#include "board/HraciPlocha.h"
#include "session/TableGuest.h"
#include "session/TableHost.h"
#include "session/TableObserver.h"
#include "support/ManualTimerService.h"
#include "support/NumberedFaces.h"
#include "support/ScriptedRandom.h"
#include "wire/FrameReader.h"

#include <QCborMap>
#include <QStringList>

#include <map>
#include <memory>
#include <random>
#include <vector>

// What a guest's screen would have been told.
struct GuestLog : TableObserver {
    void Seated() override { ++seated; }
    void GameOver(const QStringList& lines) override { ranking = lines; }
    void Ended(const QString& message) override { endMessage = message; }
    void SeatChanged(int seat) override { seatNews.push_back(seat); }
    void CardShown(int) override { ++shown; }
    void CardRevealed(int, bool hint) override { hintCards += hint ? 1 : 0; }

    int seated = 0;
    int shown = 0;
    int hintCards = 0;
    QStringList ranking;
    QString endMessage;
    std::vector<int> seatNews;
};

// A host and its guests on the manual clock, linked in-process. Every message the host sends
// is checked against its board at the moment it is sent: it names no face of a card that is
// not face up; and against what went before it on its link: the outcome of a turn, or the
// end, comes only after the faces of its cards.
class NetTable {
public:
    // One entry per seat: a guest's player name, or empty for the computer (level 2).
    NetTable(const QStringList& seats, int boardSize, unsigned seed);
    ~NetTable();

    // A new guest for its players' names (or coming back with a token); it greets at once.
    TableGuest& Join(const QStringList& names, const QByteArray& token = {});
    // A link on which the test writes the bytes itself.
    FakeNetwork::Link RawLink();
    // Moves the clock in animation ticks, delivering after each.
    void Run(qint64 ms);
    // Plays every seat until the game ends or the time is up: the guests pick cards of their
    // own picture of the table, now and then asking for the hint.
    bool PlayToEnd(qint64 limitMs);
    // The messages the host sent on a link, in order.
    std::vector<QCborMap> SentOn(int link) const;
    int LinkOf(const TableGuest& guest) const;

    ManualTimerService timers;
    ScriptedRandom random;
    NumberedFaces faces;
    FakeNetwork net;
    THraciPlocha board{timers, random};
    TableHost host{board, timers};
    std::vector<std::unique_ptr<TableGuest>> guests;
    std::vector<std::unique_ptr<GuestLog>> logs;
    std::vector<int> links;
    bool over = false;
    // Cards revealed while a guest's seat was on turn.
    int remoteReveals = 0;
    // Messages that showed a face, and faults found in what the host sent.
    int facesSent = 0;
    QStringList faults;

private:
    void Check(int link, const QByteArray& bytes);
    void CheckOrder(int link, const QCborMap& message);
    void PlayGuest(TableGuest& guest);

    std::vector<std::pair<int, QCborMap>> sent_;
    std::map<int, FrameReader> readers_;
    // By link, the cards whose face the guest has been told.
    std::map<int, std::vector<bool>> known_;
    std::mt19937 choices_;
};
