// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

// The logs of one game across processes, read back: the host's (every message on every link),
// its deal log (the truth: the deal and every change of a card's side, numbered on the same
// clock) and each guest's. Each check gives the faults it found, empty when there is none.
class TableRecord {
public:
    bool Load(const QString& hostLog, const QString& dealLog, const QStringList& guestLogs,
              QString& error);

    // No message the host sent names the pair id, face or face name of a card that is not
    // face up at that moment.
    QStringList FaceFaults() const;
    // On every link, the outcome of a turn (a pair, a miss) and the end of the game come only
    // after the faces of the cards revealed before them.
    QStringList OrderFaults() const;
    // Each guest received, link by link, what the host sent it on that link and nothing else.
    QStringList DeliveryFaults() const;
    // The game ended, and every guest ended it with the host's ranking.
    QStringList RankingFaults() const;
    // The bytes on the path between the machines show none of the faces' names, nor any word
    // of the messages: they are encrypted.
    QStringList CaptureFaults(const QByteArray& capture) const;
    // The seat was away, then came back on a new link with its token and got the public state.
    QStringList ComebackFaults(int seat) const;

    QStringList Ranking() const { return ranking_; }
    // From the deal to the end of the game.
    qint64 DurationMs() const { return overMs_ - dealMs_; }
    // The messages on every link until the first guest left, both ways, by type; heartbeats
    // left out.
    QMap<QString, int> MessageCounts() const;
    // For a seat that was away: how long its link was silent until the host showed it away, and
    // how long it was away until it came back on a new link.
    qint64 SilentBeforeAwayMs(int seat) const;
    qint64 AwayMs(int seat) const;

private:
    struct Frame {
        qint64 n = 0;
        qint64 ms = 0;
        bool out = false;
        int link = 0;
        QJsonObject message;
    };
    struct SeatNews {
        qint64 n = 0;
        qint64 ms = 0;
        int seat = 0;
        bool taken = false;
        bool away = false;
    };
    struct Guest {
        QString path;
        // The frames received on each try, by its number.
        QMap<int, QList<QJsonObject>> received;
        QStringList ranking;
        bool over = false;
    };

    static QString Type(const QJsonObject& message);
    // The link of the host on which the seat sat at the moment.
    int LinkOfSeat(int seat, qint64 n) const;
    // The seat's first time away; the welcome of the link it came back on after it; and the
    // seat shown back after that welcome.
    const SeatNews* Away(int seat) const;
    const Frame* Comeback(int seat) const;
    const SeatNews* Back(int seat) const;

    std::vector<Frame> frames_;
    std::vector<SeatNews> seats_;
    // The truth: the deal, and every side change by number.
    QList<QJsonObject> deal_;
    qint64 dealN_ = -1;
    qint64 dealMs_ = 0;
    std::vector<std::pair<qint64, std::pair<int, int>>> sides_;
    QStringList ranking_;
    qint64 leftN_ = 0;
    qint64 overMs_ = 0;
    std::vector<Guest> guests_;
};
