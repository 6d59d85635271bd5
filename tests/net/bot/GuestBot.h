// SPDX-License-Identifier: MIT
#pragma once

#include "EventLog.h"
#include "core/EventSlot.h"
#include "session/TableGuest.h"
#include "session/TableObserver.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <random>

// A guest for the tests across processes that plays its seat by itself: it remembers every
// face it was shown and plays a known pair when it has one, else a card it has not seen,
// picked by its seed. It decides from what the host told it alone, so the same game plays the
// same whatever the delay of the link. When the host falls silent it connects again and comes
// back with its seat's token until it is let in. Its log holds every message it sent and
// received, the link numbered by the try.
class GuestBot : public TableObserver {
public:
    struct Options {
        QString host;
        quint16 port = 0;
        QString code;
        QString name;
        unsigned seed = 1;
        QString logPath;
    };
    // A try to come back that is not let in within this time is given up for a new one:
    // across a link that is cut, a connection waits for nothing.
    static constexpr int RetryInterval = 1000;
    static constexpr int MaxTries = 30;
    // The guest looks at the board a moment after the end, as a player does: the face of the
    // last pair's second card may come after the end when the first card's flip ended first.
    static constexpr int LeaveAfter = 1000;

    GuestBot(const Options& options, TimerService& timers);
    ~GuestBot() override;

    // Greets the host; false when the log cannot be written.
    bool Start();

    // 0 once the game ended here with the host's ranking, 1 when the table was lost.
    EventSlot<int> OnFinished;

    void Seated() override;
    void TableChanged() override;
    void CardRevealed(int card, bool hint) override;
    void CardShown(int card) override;
    void CardHidden(int card) override;
    void PairFound(int first, int second) override;
    void PlayerChanged(int seat) override;
    void GameOver(const QStringList& ranking) override;
    void HostAwayChanged(bool away) override;
    void Ended(const QString& message) override;

private:
    void Connect();
    void ComeBack();
    void Later(void (GuestBot::*step)());
    void Play();
    int Choose() const;
    int Pick(const QList<int>& cards) const;
    void Finish(int code);

    Options options_;
    TimerService& timers_;
    EventLog::Clock clock_;
    EventLog log_;
    std::unique_ptr<TableGuest> guest_;
    QByteArray token_;
    QObject context_;
    QTimer retry_;
    int tries_ = 0;
    bool over_ = false;
    bool finished_ = false;
    // The pair id of every card whose face this guest was shown.
    QMap<int, int> known_;
    // The cards revealed since the turn began or a pair was found.
    QList<int> round_;
    // A reveal sent and not yet confirmed.
    int pending_ = -1;
    mutable std::mt19937 choices_;
};
