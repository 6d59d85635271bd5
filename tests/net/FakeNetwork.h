// SPDX-License-Identifier: MIT
#pragma once

#include "session/Connection.h"

#include <QByteArray>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// In-process links between a host and its guests. What one end sends waits until the test
// delivers it, in the order it was sent, so nothing arrives inside the sender's own call.
class FakeNetwork {
public:
    struct Link {
        std::unique_ptr<Connection> hostEnd;
        std::unique_ptr<Connection> guestEnd;
        int id = 0;
    };

    FakeNetwork() = default;
    ~FakeNetwork();
    FakeNetwork(const FakeNetwork&) = delete;
    FakeNetwork& operator=(const FakeNetwork&) = delete;

    Link NewLink();
    // Delivers until nothing waits, but what is delayed and not yet due.
    void Deliver();
    // What either end of the link sends from now on arrives this many ms of the clock later.
    void Delay(int link, qint64 ms);
    // What a guest's end sends from now on is lost, as on a link that dropped silently.
    void Mute(int link, bool muted);
    // Bytes as the guest's machine would write them on the link, whatever its guest checks.
    void Inject(int link, const QByteArray& bytes);
    // The link breaks: both ends hear of it, with a reason.
    void Cut(int link);

    // Every chunk a host end sends, at the moment it sends it.
    std::function<void(int link, const QByteArray& bytes)> onHostSends;
    // The clock the delays are measured on; without one nothing is delayed.
    std::function<qint64()> clock;

private:
    class End;
    struct Packet {
        int link;
        bool toGuest;
        bool close;
        QByteArray bytes;
        qint64 due = 0;
    };
    End* Find(int link, bool guestSide) const;
    void Queue(Packet packet);

    std::vector<End*> ends_;
    std::vector<int> muted_;
    std::map<int, qint64> delays_;
    std::deque<Packet> queue_;
    int nextId_ = 1;
};
