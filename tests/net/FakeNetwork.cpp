// SPDX-License-Identifier: MIT
#include "FakeNetwork.h"

#include <algorithm>
#include <utility>

// Carries bytes between paired ends within one process. An end's Send or Close only queues a
// packet; Deliver later hands it to the opposite end, found in ends_ by link number and side. That
// list holds plain pointers to ends that others own, so an end enters itself when built and leaves
// when destroyed, and the network's destructor detaches the ends that outlive it. Once closed from
// either side or broken, an end neither sends nor hears anything more.
class FakeNetwork::End : public Connection {
public:
    End(FakeNetwork& network, int link, bool guestSide)
        : network_(&network), link_(link), guestSide_(guestSide)
    {
        network_->ends_.push_back(this);
    }
    ~End() override
    {
        if (network_)
            std::erase(network_->ends_, this);
    }
    void Send(const QByteArray& bytes) override
    {
        if (closed_ || !network_)
            return;
        if (!guestSide_ && network_->onHostSends)
            network_->onHostSends(link_, bytes);
        // Only a guest's bytes are lost; its Close does not look at muted_ and still gets through.
        if (guestSide_ && std::find(network_->muted_.begin(), network_->muted_.end(), link_) !=
                              network_->muted_.end())
            return;
        network_->Queue({link_, !guestSide_, false, bytes});
    }
    void Close() override
    {
        if (closed_ || !network_)
            return;
        // The closing end gets no OnClosed of its own; only the other end hears, with an empty
        // reason.
        closed_ = true;
        network_->Queue({link_, !guestSide_, true, {}});
    }
    void Arrive(const Packet& packet)
    {
        if (closed_)
            return;
        if (packet.close) {
            closed_ = true;
            OnClosed(QString());
        } else {
            OnReceived(packet.bytes);
        }
    }
    void Break()
    {
        if (closed_)
            return;
        closed_ = true;
        OnClosed(QStringLiteral("the link broke"));
    }

    FakeNetwork* network_;
    int link_;
    bool guestSide_;
    bool closed_ = false;
};

FakeNetwork::~FakeNetwork()
{
    for (End* end : ends_)
        end->network_ = nullptr;
}

FakeNetwork::Link FakeNetwork::NewLink()
{
    const int id = nextId_++;
    return {std::make_unique<End>(*this, id, false), std::make_unique<End>(*this, id, true), id};
}

FakeNetwork::End* FakeNetwork::Find(int link, bool guestSide) const
{
    const auto found = std::find_if(ends_.begin(), ends_.end(), [&](const End* end) {
        return end->link_ == link && end->guestSide_ == guestSide;
    });
    return found == ends_.end() ? nullptr : *found;
}

void FakeNetwork::Queue(Packet packet)
{
    // The due time is fixed here, so a later Delay leaves waiting packets alone: sent at 1000 with
    // a delay of 200, one is due at 1200.
    if (const auto delay = delays_.find(packet.link); delay != delays_.end() && clock)
        packet.due = clock() + delay->second;
    queue_.push_back(std::move(packet));
}

void FakeNetwork::Delay(int link, qint64 ms)
{
    delays_[link] = ms;
}

void FakeNetwork::Deliver()
{
    for (;;) {
        const qint64 now = clock ? clock() : 0;
        const auto due = std::find_if(queue_.begin(), queue_.end(),
                                      [now](const Packet& packet) { return packet.due <= now; });
        if (due == queue_.end())
            return;
        // Copied and removed before it arrives, because the receiver may send from its handler and
        // change queue_. Such replies go out in this same call if they are due.
        const Packet packet = *due;
        queue_.erase(due);
        // A packet whose receiver is already destroyed is dropped.
        if (End* end = Find(packet.link, packet.toGuest))
            end->Arrive(packet);
    }
}

void FakeNetwork::Mute(int link, bool muted)
{
    std::erase(muted_, link);
    if (muted)
        muted_.push_back(link);
}

void FakeNetwork::Cut(int link)
{
    // What was still on its way is lost, so neither end gets it after the break.
    std::erase_if(queue_, [link](const Packet& packet) { return packet.link == link; });
    for (bool guestSide : {false, true}) {
        if (End* end = Find(link, guestSide))
            end->Break();
    }
}

void FakeNetwork::Inject(int link, const QByteArray& bytes)
{
    // Goes past Queue and the guest's end, so neither muting, a delay nor a closed guest holds it
    // back.
    queue_.push_back({link, false, false, bytes});
}
