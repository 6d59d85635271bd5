// SPDX-License-Identifier: MIT
#include "NetTable.h"
#include "support/CardQueries.h"
#include "wire/Wire.h"

#include <QCborArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

constexpr qint64 GameLimit = 2LL * 3600 * 1000;

// What a guest's screen hears of the host's pause and of the round trips.
struct ClockLog : GuestLog {
    void PauseChanged(bool paused) override { pauses.push_back(paused); }
    void LatencyChanged(int ms) override { latencies.push_back(ms); }
    void PairMissed(int, int, bool wait) override { waits.push_back(wait); }
    std::vector<bool> pauses;
    std::vector<int> latencies;
    std::vector<bool> waits;
};

// The first guest misses with two cards of different pairs, as the host knows them.
void Miss(NetTable& table, TableGuest& guest)
{
    const int first = AvailableCard(table.board.Cards());
    ASSERT_TRUE(guest.RevealCard(0, first));
    table.Run(TKarta::AnimationInterval);
    ASSERT_TRUE(guest.RevealCard(0, NonPartnerOf(table.board.Cards(), first)));
    table.Run(1000);
}

} // namespace

// The guest knows the host's set, and its clock runs with the host's from the deal, stands
// while the host pauses and ends with the host's time played.
TEST(TableGuest, KnowsTheHostsSetAndKeepsItsClockWithThePauses)
{
    NetTable table({QStringLiteral("A"), QString()}, 0, 21);
    const QByteArray digest(Wire::SetDigestSize, 'd');
    table.host.SetPictureSet(QStringLiteral("zvirata"), QString::fromUtf8("Zvířátka"), digest);
    TableGuest& a = table.Join({QStringLiteral("A")});
    ClockLog log;
    a.SetObserver(&log);
    EXPECT_EQ(a.GameClockMs(), -1) << "no deal yet";
    table.host.NewGame();
    table.net.Deliver();
    EXPECT_EQ(a.SetFolderName(), QStringLiteral("zvirata"));
    EXPECT_EQ(a.SetName(), QString::fromUtf8("Zvířátka"));
    EXPECT_EQ(a.SetDigest(), digest);

    table.Run(5000);
    EXPECT_LE(std::abs(a.GameClockMs() - table.host.GameClockMs()), 500);
    EXPECT_GE(table.host.GameClockMs(), 4900);

    table.board.Pause();
    table.host.PauseChanged();
    table.net.Deliver();
    EXPECT_TRUE(a.HostPaused());
    EXPECT_EQ(log.pauses, std::vector<bool>{true});
    const qint64 atPause = a.GameClockMs();
    const qint64 hostAtPause = table.host.GameClockMs();
    table.Run(4000);
    EXPECT_EQ(a.GameClockMs(), atPause);
    EXPECT_EQ(table.host.GameClockMs(), hostAtPause);

    table.board.Resume();
    table.host.PauseChanged();
    table.Run(2000);
    EXPECT_EQ(log.pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(a.HostPaused());
    EXPECT_GE(a.GameClockMs(), atPause + 1500);

    ASSERT_TRUE(table.PlayToEnd(GameLimit));
    EXPECT_EQ(a.GameClockMs(), table.host.GameClockMs()) << "the end tells the time played";
    const qint64 atEnd = a.GameClockMs();
    table.Run(3000);
    EXPECT_EQ(a.GameClockMs(), atEnd);
    EXPECT_EQ(table.host.GameClockMs(), atEnd);
}

// A miss that waits for the next click or key waits at the host until its guest ends it;
// another guest cannot.
TEST(TableGuest, EndsItsOwnMissThatWaitsForTheNextClick)
{
    NetTable table({QStringLiteral("A"), QStringLiteral("B")}, 0, 22);
    table.board.SetMissLook(THraciPlocha::MissLook::UntilInput);
    TableGuest& a = table.Join({QStringLiteral("A")});
    TableGuest& b = table.Join({QStringLiteral("B")});
    ClockLog log;
    a.SetObserver(&log);
    table.host.NewGame();
    table.net.Deliver();
    EXPECT_FALSE(a.EndMiss(0)) << "no miss waits";
    Miss(table, a);
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_EQ(log.waits, std::vector<bool>{true});
    EXPECT_TRUE(a.MissWaiting());
    EXPECT_FALSE(b.MissWaiting()) << "not B's miss";
    table.Run(6000);
    EXPECT_TRUE(table.board.MissWaiting()) << "it waits as long as it takes";
    EXPECT_FALSE(b.EndMiss(1));
    ASSERT_TRUE(a.EndMiss(0));
    EXPECT_FALSE(a.MissWaiting());
    table.Run(1000);
    EXPECT_FALSE(table.board.MissWaiting());
    EXPECT_EQ(table.board.CurrentPlayerIndex(), 1);
    EXPECT_EQ(a.CurrentPlayerIndex(), 1);
    EXPECT_EQ(a.FaceDownCount(), 16);
    EXPECT_EQ(table.host.Strikes(0), 0);
}

// The host measures each guest's round trip on its pings, tells the guest, and raises the
// change; a seat of the host's own has none.
TEST(TableGuest, TheHostMeasuresTheRoundTripOfADelayedLink)
{
    NetTable table({QStringLiteral("A"), QStringLiteral("B"), QString()}, 0, 23);
    std::vector<int> changed;
    table.host.OnLatencyChanged = [&changed](int seat) { changed.push_back(seat); };
    TableGuest& a = table.Join({QStringLiteral("A")});
    TableGuest& b = table.Join({QStringLiteral("B")});
    EXPECT_EQ(table.host.LatencyMs(0), 0) << "the greeting's ping, delivered at once";
    table.net.Delay(table.LinkOf(a), 100);
    table.Run(TableHost::HeartbeatInterval + 500);
    EXPECT_GE(table.host.LatencyMs(0), 200);
    EXPECT_LE(table.host.LatencyMs(0), 200 + 2 * TKarta::AnimationInterval);
    EXPECT_LE(table.host.LatencyMs(1), TKarta::AnimationInterval);
    EXPECT_EQ(table.host.LatencyMs(2), -1) << "the computer's seat";
    EXPECT_NE(std::find(changed.begin(), changed.end(), 0), changed.end());
    table.Run(TableHost::HeartbeatInterval);
    // Told in the next ping: the one measured before it.
    EXPECT_GE(a.LatencyMs(), 200);
    EXPECT_LE(a.LatencyMs(), 200 + 2 * TKarta::AnimationInterval);
    EXPECT_LE(b.LatencyMs(), TKarta::AnimationInterval);
    EXPECT_FALSE(a.HostAway());
}

namespace {

struct HostileKey {
    const char* what;
    std::function<void(QCborMap&)> spoil;
};

class HostileStateKeys : public testing::TestWithParam<HostileKey> {};

const HostileKey hostileKeys[] = {
    {"a set folder that is a path",
     [](QCborMap& state) { state.insert(Wire::KeySetFolder, QStringLiteral("../sets")); }},
    {"a set without its name",
     [](QCborMap& state) { state.insert(Wire::KeySetFolder, QStringLiteral("sada")); }},
    {"a digest of the wrong size",
     [](QCborMap& state) {
         state.insert(Wire::KeySetFolder, QStringLiteral("sada"));
         state.insert(Wire::KeySetName, QStringLiteral("Sada"));
         state.insert(Wire::KeySetDigest, QByteArray(5, 'x'));
     }},
    {"a clock below zero", [](QCborMap& state) { state.insert(Wire::KeyClock, -3); }},
    {"a pause that is no truth value", [](QCborMap& state) { state.insert(Wire::KeyPaused, 1); }},
};

INSTANTIATE_TEST_SUITE_P(TableGuest, HostileStateKeys, testing::ValuesIn(hostileKeys));

} // namespace

// The new keys of a table's state are checked as the others: one that does not fit ends the
// link. Without them the state is a host's of the first version and is taken.
TEST_P(HostileStateKeys, EndTheLink)
{
    NetTable table({QStringLiteral("A"), QString()}, 0, 24);
    FakeNetwork::Link link = table.net.NewLink();
    TableGuest guest(std::move(link.guestEnd), table.timers, {QStringLiteral("A")});
    QCborMap welcome = Wire::Message(Wire::Welcome);
    welcome.insert(Wire::KeyVersion, Wire::ProtocolVersion);
    welcome.insert(Wire::KeySeats, QCborArray{0});
    welcome.insert(Wire::KeyToken, QByteArray(Wire::TokenSize, 't'));
    link.hostEnd->Send(FrameReader::Encode(welcome));
    // The state of a host of the first version: none of the new keys.
    QCborMap plain = Wire::Message(Wire::State);
    plain.insert(Wire::KeySize, 0);
    plain.insert(Wire::KeyPairing, 0);
    plain.insert(Wire::KeyRunning, false);
    plain.insert(Wire::KeyCurrent, -1);
    QCborMap seat = Wire::Message(Wire::SeatNews);
    seat.insert(Wire::KeySeat, 0);
    seat.insert(Wire::KeyName, QStringLiteral("A"));
    seat.insert(Wire::KeyKind, static_cast<int>(Wire::SeatKind::RemotePerson));
    seat.insert(Wire::KeyAway, false);
    seat.insert(Wire::KeyScore, 0);
    plain.insert(Wire::KeyPlayers, QCborArray{seat});
    plain.insert(Wire::KeyCards, QCborArray{});
    link.hostEnd->Send(FrameReader::Encode(plain));
    link.hostEnd->Send(FrameReader::Encode(Wire::Message(Wire::Ping)));
    table.net.Deliver();
    ASSERT_TRUE(guest.Seated());
    ASSERT_FALSE(guest.IsEnded());
    EXPECT_EQ(guest.SetFolderName(), QString());
    EXPECT_EQ(guest.GameClockMs(), -1);

    QCborMap spoiled = plain;
    GetParam().spoil(spoiled);
    link.hostEnd->Send(FrameReader::Encode(spoiled));
    table.net.Deliver();
    EXPECT_TRUE(guest.IsEnded()) << GetParam().what;
}
