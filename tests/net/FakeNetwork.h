// SPDX-License-Identifier: MIT
#pragma once

#include "session/Connection.h"

#include <QByteArray>

#include <deque>
#include <functional>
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
    // Delivers until nothing waits.
    void Deliver();
    // What a guest's end sends from now on is lost, as on a link that dropped silently.
    void Mute(int link, bool muted);
    // Bytes as the guest's machine would write them on the link, whatever its guest checks.
    void Inject(int link, const QByteArray& bytes);
    // The link breaks: both ends hear of it, with a reason.
    void Cut(int link);

    // Every chunk a host end sends, at the moment it sends it.
    std::function<void(int link, const QByteArray& bytes)> onHostSends;

private:
    class End;
    struct Packet {
        int link;
        bool toGuest;
        bool close;
        QByteArray bytes;
    };
    End* Find(int link, bool guestSide) const;

    std::vector<End*> ends_;
    std::vector<int> muted_;
    std::deque<Packet> queue_;
    int nextId_ = 1;
};
