// SPDX-License-Identifier: MIT
#include "NetTable.h"
#include "support/CardQueries.h"
#include "wire/Wire.h"

#include <QCborArray>
#include <QCborValue>
#include <QCoreApplication>
#include <QTranslator>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

constexpr qint64 GameLimit = 2LL * 3600 * 1000;

// Host-side scores and ranking lines, as its end-of-game dialog shows them.
QStringList HostRanking(THraciPlocha& board)
{
    return board.Players().RankingLines();
}

QByteArray Frame(const QCborMap& message)
{
    return FrameReader::Encode(message);
}

QByteArray RawFrame(const QByteArray& body)
{
    QByteArray frame(4, Qt::Uninitialized);
    qToBigEndian(static_cast<quint32>(body.size()), frame.data());
    return frame + body;
}

QCborMap Move(QLatin1StringView type, QCborValue seat, QCborValue card = QCborValue())
{
    QCborMap message = Wire::Message(type);
    message.insert(Wire::KeySeat, seat);
    if (!card.isUndefined())
        message.insert(Wire::KeyCard, card);
    return message;
}

} // namespace

// A person at each of two guests and a computer at the host play whole games: no message to
// a guest ever names the face of a card that is not face up, and every machine ends with the
// host's ranking.
TEST(TableHost, GamesAcrossMachinesShowNoHiddenFaceAndEndWithOneRanking)
{
    int hintCards = 0;
    for (const auto& [size, seed] : {std::pair{0, 1u}, {0, 2u}, {0, 3u}, {1, 4u}, {1, 5u}}) {
        SCOPED_TRACE(testing::Message() << "size " << size << ", seed " << seed);
        NetTable table({QString(), QStringLiteral("Babička"), QStringLiteral("Vnuk")}, size, seed);
        TableGuest& grandmother = table.Join({QStringLiteral("Babička")});
        TableGuest& grandson = table.Join({QStringLiteral("Vnuk")});
        ASSERT_EQ(grandmother.Seats(), QList<int>{1});
        ASSERT_EQ(grandson.Seats(), QList<int>{2});
        table.host.NewGame();
        ASSERT_TRUE(table.PlayToEnd(GameLimit));

        EXPECT_EQ(table.faults, QStringList());
        EXPECT_GT(table.facesSent, 0);
        const QStringList ranking = HostRanking(table.board);
        EXPECT_EQ(table.logs[0]->ranking, ranking);
        EXPECT_EQ(table.logs[1]->ranking, ranking);
        EXPECT_EQ(table.logs[0]->endMessage, QString());
        // The guests played their turns from their own machines, and never had a move refused.
        EXPECT_GT(table.remoteReveals, 0);
        EXPECT_EQ(table.host.Strikes(1) + table.host.Strikes(2), 0);
        for (int seat : {1, 2})
            EXPECT_EQ(grandson.Players().Items(seat)->Score(),
                      table.board.Players().Items(seat)->Score());
        EXPECT_EQ(grandson.FaceDownCount(), 0);
        // Both guests hear of every hint, whoever asked for it.
        EXPECT_EQ(table.logs[0]->hintCards, table.logs[1]->hintCards);
        hintCards += table.logs[0]->hintCards;
    }
    EXPECT_GT(hintCards, 0);
    EXPECT_EQ(hintCards % 2, 0);
}

// A guest that turns its second card late has the pair scored at the host before that card is
// face up: the pair, and for the last one the end, reach the guests only after its face. A host
// that ends the table or deals again at once still shows the end of a game that is over, as it
// hides nothing then; of a game it stops, it tells nothing more but the waiting table.
TEST(TableHost, TheOutcomeOfATurnWaitsForTheFaceOfItsSecondCard)
{
    enum class Then { Close, DealAgain, Stop };
    for (const Then then : {Then::Close, Then::DealAgain, Then::Stop}) {
        SCOPED_TRACE(static_cast<int>(then));
        NetTable table({QStringLiteral("Vnuk")}, 0, 3);
        TableGuest& guest = table.Join({QStringLiteral("Vnuk")});
        table.host.NewGame();
        table.net.Deliver();
        int pairs = 0;
        table.host.OnPairFound = [&](TKarta&, TKarta&) { ++pairs; };
        const int last = then == Then::Stop ? 1 : 8;
        for (int pair = 1; pair <= last; ++pair) {
            const int first = AvailableCard(table.board.Cards());
            const QList<int> cards{first, PartnerOf(table.board.Cards(), first)};
            ASSERT_TRUE(guest.RevealCard(0, cards[0]));
            table.Run(300);
            ASSERT_TRUE(guest.RevealCard(0, cards[1]));
            while (pairs < pair)
                table.Run(TKarta::AnimationInterval);
            // Scored while the second card turns, and not yet told.
            EXPECT_NE(table.board.Cards().Items(cards[1])->Side(), CardSide::FaceUp);
            EXPECT_EQ(guest.Players().Items(0)->Score(), pair - 1);
            if (pair < last)
                table.Run(600);
        }
        ASSERT_EQ(table.over, then != Then::Stop);
        const QStringList ranking = HostRanking(table.board);
        const size_t before = table.SentOn(table.links[0]).size();
        switch (then) {
        case Then::Close: table.host.Close(); break;
        case Then::DealAgain: table.host.NewGame(); break;
        case Then::Stop:
            table.board.StopGame();
            table.host.GameStopped();
            break;
        }
        table.Run(1000);
        EXPECT_EQ(table.faults, QStringList());
        if (then == Then::Stop) {
            EXPECT_FALSE(guest.GameRunning());
            EXPECT_TRUE(guest.Cards().isEmpty());
            EXPECT_FALSE(guest.IsEnded());
            EXPECT_TRUE(table.logs[0]->ranking.isEmpty());
            // Nothing of the stopped game's cards, though its last card turned face up.
            const std::vector<QCborMap> sent = table.SentOn(table.links[0]);
            ASSERT_GT(sent.size(), before);
            EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), [](const QCborMap& message) {
                return Wire::IsType(message, Wire::Pair);
            }));
            EXPECT_TRUE(Wire::IsType(sent[before], Wire::State));
            for (size_t k = before; k < sent.size(); ++k)
                EXPECT_TRUE(Wire::IsType(sent[k], Wire::State) || Wire::IsType(sent[k], Wire::Ping))
                    << QCborValue(sent[k]).toDiagnosticNotation().toStdString();
            continue;
        }
        EXPECT_EQ(table.logs[0]->ranking, ranking);
        EXPECT_EQ(table.logs[0]->shown, 16);
        EXPECT_EQ(guest.IsEnded(), then == Then::Close);
    }
}

// A guest that takes its seat before the deal is shown the new table with every card face down
// and nothing of its faces.
TEST(TableHost, ADealTellsTheGuestsOnlyTheSidesOfTheCards)
{
    NetTable table({QStringLiteral("Babička"), QString()}, 0, 7);
    TableGuest& guest = table.Join({QStringLiteral("Babička")});
    table.host.NewGame();
    table.net.Deliver();
    ASSERT_EQ(guest.Cards().size(), 16);
    for (const PublicCard& card : guest.Cards()) {
        EXPECT_EQ(card.side, CardSide::FaceDown);
        EXPECT_EQ(card.pairId, 0);
        EXPECT_TRUE(card.faceName.isEmpty());
    }
    EXPECT_EQ(guest.Players().Items(0)->Name(), QStringLiteral("Babička"));
    EXPECT_EQ(guest.Kind(1), Wire::SeatKind::Computer);
    EXPECT_EQ(guest.CurrentPlayerIndex(), 0);
    EXPECT_EQ(table.faults, QStringList());
}

namespace {

struct HostileCase {
    const char* name;
    // Which guest sends: 0 the one on turn, 1 the other.
    int sender;
    std::function<QByteArray()> bytes;
    bool dropped;
};

// Seat 0 (guest 0) is on turn, seat 1 belongs to guest 1, seat 2 is the computer; card 0 of
// the table has just been revealed by guest 0.
const HostileCase HostileCases[] = {
    {"a move for another guest's seat", 0, [] { return Frame(Move(Wire::Reveal, 1, 3)); }, false},
    {"a move out of turn", 1, [] { return Frame(Move(Wire::Reveal, 1, 3)); }, false},
    {"the hint out of turn", 1, [] { return Frame(Move(Wire::Hint, 1)); }, false},
    {"the hint with a card of the turn revealed", 0, [] { return Frame(Move(Wire::Hint, 0)); },
     false},
    {"the computer's seat", 0, [] { return Frame(Move(Wire::Reveal, 2, 3)); }, false},
    {"an unknown seat", 0, [] { return Frame(Move(Wire::Reveal, 7, 3)); }, false},
    {"a negative seat", 0, [] { return Frame(Move(Wire::Reveal, -1, 3)); }, false},
    {"a seat as text", 0, [] { return Frame(Move(Wire::Reveal, QStringLiteral("0"), 3)); }, false},
    {"the card just revealed", 0, [] { return Frame(Move(Wire::Reveal, 0, 0)); }, false},
    {"a card past the last", 0, [] { return Frame(Move(Wire::Reveal, 0, 16)); }, false},
    {"a negative card", 0, [] { return Frame(Move(Wire::Reveal, 0, -1)); }, false},
    {"a huge card", 0, [] { return Frame(Move(Wire::Reveal, 0, qint64(1) << 40)); }, false},
    {"a move without a card", 0, [] { return Frame(Move(Wire::Reveal, 0)); }, false},
    {"an unknown message", 0, [] { return Frame(Wire::Message(Wire::Shown)); }, false},
    {"a second greeting", 0,
     [] {
         QCborMap hello = Wire::Message(Wire::Hello);
         hello.insert(Wire::KeyVersion, Wire::ProtocolVersion);
         return Frame(hello);
     },
     false},
    {"a message without a type", 0,
     [] {
         return Frame(QCborMap{{1, 2}});
     },
     false},
    {"a frame holding no map", 0, [] { return RawFrame(QCborValue(5).toCbor()); }, false},
    {"a frame with bytes after its map", 0,
     [] { return RawFrame(QCborValue(Move(Wire::Reveal, 0, 3)).toCbor() + "\x01"); }, false},
    {"a frame of cut CBOR", 0,
     [] { return RawFrame(QCborValue(Move(Wire::Reveal, 0, 3)).toCbor().chopped(2)); }, false},
    {"a frame of no CBOR at all", 0, [] { return RawFrame("\xff\xff\xff\xff"); }, false},
    {"a frame of length 0", 1, [] { return QByteArray(4, '\0'); }, true},
    {"a frame above the largest size", 1,
     [] {
         QByteArray header(4, Qt::Uninitialized);
         qToBigEndian(static_cast<quint32>(FrameReader::MaxFrameSize + 1), header.data());
         return header;
     },
     true},
};

class HostileMessages : public testing::TestWithParam<HostileCase> {};

} // namespace

// Every hostile message is refused without a change of the table; one that breaks the framing
// drops its guest at once. Either way the other guest plays on.
TEST_P(HostileMessages, AreRefusedAndTheGameGoesOnForTheOthers)
{
    const HostileCase& hostile = GetParam();
    NetTable table({QStringLiteral("A"), QStringLiteral("B"), QString()}, 0, 11);
    table.Join({QStringLiteral("A")});
    table.Join({QStringLiteral("B")});
    table.host.NewGame();
    table.net.Deliver();
    ASSERT_TRUE(table.guests[0]->RevealCard(0, 0));
    table.net.Deliver();
    ASSERT_EQ(table.board.RevealIndex(), 0);

    const int sender = hostile.sender;
    const int other = 1 - sender;
    const int faceUp = table.board.Cards().FaceUpCount();
    table.net.Inject(table.links[sender], hostile.bytes());
    table.net.Deliver();

    EXPECT_EQ(table.board.RevealIndex(), 0) << hostile.name;
    EXPECT_EQ(table.board.CurrentPlayerIndex(), 0) << hostile.name;
    EXPECT_EQ(table.board.Cards().FaceUpCount(), faceUp) << hostile.name;
    EXPECT_EQ(table.host.SeatTaken(sender), !hostile.dropped) << hostile.name;
    EXPECT_EQ(table.host.GuestCount(), hostile.dropped ? 1 : 2) << hostile.name;
    if (!hostile.dropped) {
        EXPECT_EQ(table.host.Strikes(sender), 1) << hostile.name;
    }
    EXPECT_TRUE(table.host.SeatTaken(other));
    // The other guest's picture of the table is still right and the game goes on.
    table.Run(1000);
    EXPECT_FALSE(table.guests[other]->IsEnded());
    if (sender == 1) {
        ASSERT_TRUE(table.guests[0]->RevealCard(0, NonPartnerOf(table.board.Cards(), 0)));
        table.Run(300);
        EXPECT_EQ(table.board.RevealIndex(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(TableHost, HostileMessages, testing::ValuesIn(HostileCases));

// A guest that goes on sending what is refused, or floods the table, is dropped and loses its
// seat; one that only now and then crosses the turn on the wire is not.
TEST(TableHost, AGuestThatInsistsOrFloodsIsDroppedAndTheOtherPlaysOn)
{
    NetTable table({QStringLiteral("A"), QStringLiteral("B")}, 0, 12);
    table.Join({QStringLiteral("A")});
    table.Join({QStringLiteral("B")});
    table.host.NewGame();
    table.net.Deliver();

    // One refused move a second for a minute is forgiven as it comes.
    for (int k = 0; k < 60; ++k) {
        table.net.Inject(table.links[1], Frame(Move(Wire::Reveal, 1, 3)));
        table.Run(1000);
    }
    EXPECT_TRUE(table.host.SeatTaken(1));
    for (int k = 0; k <= TableHost::MaxStrikes; ++k)
        table.net.Inject(table.links[1], Frame(Move(Wire::Reveal, 1, 3)));
    table.net.Deliver();
    EXPECT_FALSE(table.host.SeatTaken(1));
    EXPECT_EQ(table.host.GuestCount(), 1);
    // The other guest heard that the seat is free and plays on.
    table.Run(500);
    EXPECT_EQ(table.guests[0]->Players().Items(1)->Name(), QStringLiteral("B"));
    EXPECT_TRUE(table.guests[0]->RevealCard(0, 0));
    table.Run(300);
    EXPECT_EQ(table.board.RevealIndex(), 0);

    // A flood of heartbeats from the next guest that takes the seat.
    table.Join({QStringLiteral("C")});
    ASSERT_TRUE(table.host.SeatTaken(1));
    QByteArray flood;
    for (int k = 0; k < 100; ++k)
        flood += Frame(Wire::Message(Wire::Ping));
    table.net.Inject(table.links[2], flood);
    table.net.Deliver();
    EXPECT_FALSE(table.host.SeatTaken(1));
    EXPECT_FALSE(table.guests[0]->IsEnded());
}

// A machine silent for six seconds shows as away on the host and on the other guests; back
// with its token on a new link it takes its seat again and is shown the table as it is, with
// no face of a card that is face down.
TEST(TableHost, ASilentGuestShowsAsAwayAndComesBackWithItsToken)
{
    NetTable table({QStringLiteral("A"), QStringLiteral("B"), QString()}, 0, 13);
    TableGuest& a = table.Join({QStringLiteral("A")});
    TableGuest& b = table.Join({QStringLiteral("B")});
    table.host.NewGame();
    table.Run(60000);
    // Heartbeats keep both present through a quiet minute.
    EXPECT_FALSE(table.host.SeatAway(0));
    EXPECT_FALSE(table.host.SeatAway(1));
    EXPECT_FALSE(a.HostAway());

    ASSERT_TRUE(a.RevealCard(0, 0));
    table.Run(1000);
    // The last heartbeat came at most one interval before the link fell silent.
    table.net.Mute(table.links[0], true);
    table.Run(TableHost::AwayAfter - TableGuest::HeartbeatInterval);
    EXPECT_FALSE(table.host.SeatAway(0));
    table.Run(TableGuest::HeartbeatInterval + TableHost::TickInterval);
    EXPECT_TRUE(table.host.SeatAway(0));
    EXPECT_TRUE(b.Away(0));
    table.net.Mute(table.links[0], false);
    table.Run(TableGuest::HeartbeatInterval);
    EXPECT_FALSE(table.host.SeatAway(0));
    EXPECT_FALSE(b.Away(0));

    // The link breaks: the seat waits for its guest, who comes back with its token.
    const QByteArray token = a.Token();
    table.net.Cut(table.links[0]);
    table.Run(500);
    EXPECT_TRUE(a.IsEnded());
    EXPECT_TRUE(table.host.SeatTaken(0));
    EXPECT_TRUE(table.host.SeatAway(0));
    EXPECT_TRUE(b.Away(0));
    TableGuest& back = table.Join({}, token);
    table.net.Deliver();
    EXPECT_EQ(back.Seats(), QList<int>{0});
    EXPECT_FALSE(table.host.SeatAway(0));
    EXPECT_FALSE(b.Away(0));
    ASSERT_EQ(back.Cards().size(), table.board.Cards().Count());
    for (int i = 0; i < table.board.Cards().Count(); ++i) {
        const TKarta& card = *table.board.Cards().Items(i);
        EXPECT_EQ(back.Cards()[i].side, card.Side());
        EXPECT_EQ(back.Cards()[i].faceName,
                  card.Side() == CardSide::FaceUp ? card.FaceName() : QString());
    }
    EXPECT_EQ(back.Cards()[0].side, CardSide::FaceUp);
    EXPECT_EQ(back.CurrentPlayerIndex(), table.board.CurrentPlayerIndex());
    EXPECT_EQ(table.faults, QStringList());

    // A token nobody holds gets no seat.
    QByteArray unknown = token;
    unknown[0] = static_cast<char>(unknown[0] ^ 1);
    TableGuest& stranger = table.Join({}, unknown);
    table.net.Deliver();
    EXPECT_TRUE(stranger.IsEnded());
    EXPECT_TRUE(stranger.EndMessage().contains(QStringLiteral("nezná")));
}

// The host that leaves, or whose link breaks, ends the guests' game with a clear word and no
// end of game, so nothing of it is recorded.
TEST(TableHost, TheHostGoingAwayEndsTheGuestsGameWithoutARecord)
{
    NetTable table({QStringLiteral("A"), QStringLiteral("B")}, 0, 14);
    TableGuest& a = table.Join({QStringLiteral("A")});
    TableGuest& b = table.Join({QStringLiteral("B")});
    table.host.NewGame();
    table.Run(1000);

    table.net.Cut(table.links[1]);
    table.Run(500);
    EXPECT_TRUE(b.IsEnded());
    EXPECT_TRUE(b.EndMessage().contains(QStringLiteral("Spojení se stolem skončilo")));

    table.host.Close();
    table.net.Deliver();
    EXPECT_TRUE(a.IsEnded());
    EXPECT_FALSE(a.GameRunning());
    EXPECT_EQ(a.EndMessage(),
              QStringLiteral("Hostitel odešel od stolu. Rozehraná hra se nezapíše."));
    EXPECT_TRUE(table.logs[0]->ranking.isEmpty());
    EXPECT_TRUE(table.logs[1]->ranking.isEmpty());
    EXPECT_EQ(table.logs[0]->endMessage, a.EndMessage());

    // A host silent for six seconds shows as away to its guest, which waits for it.
    FakeNetwork network;
    FakeNetwork::Link silent = network.NewLink();
    TableGuest waiting(std::move(silent.guestEnd), table.timers, {QStringLiteral("C")});
    table.timers.advance(TableGuest::AwayAfter);
    EXPECT_FALSE(waiting.HostAway());
    table.timers.advance(500);
    EXPECT_TRUE(waiting.HostAway());
    EXPECT_FALSE(waiting.IsEnded());
}

// Host and guest speak one version of the protocol: a newer host refuses an older guest, and
// the guest says why in words.
TEST(TableHost, ANewerHostRefusesAnOlderGuestWithAClearMessage)
{
    NetTable table({QStringLiteral("A")}, 0, 16);
    FakeNetwork::Link link = table.RawLink();
    QCborMap hello = Wire::Message(Wire::Hello);
    hello.insert(Wire::KeyVersion, Wire::ProtocolVersion - 1);
    hello.insert(Wire::KeyNames, QCborArray{QStringLiteral("A")});
    table.net.Inject(link.id, Frame(hello));
    table.net.Deliver();
    const std::vector<QCborMap> sent = table.SentOn(link.id);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(Wire::IsType(sent[0], Wire::Refused));
    EXPECT_EQ(sent[0].value(Wire::KeyReason).toInteger(),
              static_cast<int>(Wire::Refusal::OtherVersion));
    EXPECT_FALSE(table.host.SeatTaken(0));

    // The guest's side of the same: a host of the next version refuses it.
    FakeNetwork network;
    FakeNetwork::Link pair = network.NewLink();
    std::vector<QByteArray> greeting;
    pair.hostEnd->OnReceived = [&](const QByteArray& bytes) { greeting.push_back(bytes); };
    TableGuest guest(std::move(pair.guestEnd), table.timers, {QStringLiteral("A")});
    network.Deliver();
    ASSERT_EQ(greeting.size(), 1u);
    QCborMap refused = Wire::Message(Wire::Refused);
    refused.insert(Wire::KeyReason, static_cast<int>(Wire::Refusal::OtherVersion));
    refused.insert(Wire::KeyVersion, Wire::ProtocolVersion + 1);
    pair.hostEnd->Send(Frame(refused));
    network.Deliver();
    EXPECT_TRUE(guest.IsEnded());
    EXPECT_EQ(guest.EndMessage(),
              QStringLiteral("Stůl hraje s novější verzí Kartixu (protokol %1, zde %2). "
                             "Aktualizujte Kartix a připojte se znovu.")
                  .arg(Wire::ProtocolVersion + 1)
                  .arg(Wire::ProtocolVersion));

    // In English where the game speaks English.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(KARTIX_RUNTIME_DIR "/translations/kartix_en.qm")));
    QCoreApplication::installTranslator(&english);
    FakeNetwork::Link again = network.NewLink();
    TableGuest englishGuest(std::move(again.guestEnd), table.timers, {QStringLiteral("A")});
    again.hostEnd->Send(Frame(refused));
    network.Deliver();
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(englishGuest.EndMessage(),
              QStringLiteral("The table plays a newer version of Kartix (protocol %1, here %2). "
                             "Update Kartix and join again.")
                  .arg(Wire::ProtocolVersion + 1)
                  .arg(Wire::ProtocolVersion));
}

// A full table, or a greeting that is not one, gets a refusal and no seat.
TEST(TableHost, AGuestIsRefusedASeatWhenNoneIsFreeOrItsGreetingIsBad)
{
    NetTable table({QStringLiteral("A"), QString()}, 0, 17);
    TableGuest& first = table.Join({QStringLiteral("A")});
    TableGuest& second = table.Join({QStringLiteral("B")});
    table.net.Deliver();
    EXPECT_TRUE(first.Seated());
    EXPECT_TRUE(second.IsEnded());
    EXPECT_EQ(second.EndMessage(), QStringLiteral("U stolu už není volné místo."));

    for (const QCborValue& names :
         {QCborValue(QCborArray{}), QCborValue(QStringLiteral("A")),
          QCborValue(QCborArray{QString(41, u'x')}), QCborValue(QCborArray{QStringLiteral("  ")}),
          QCborValue(QCborArray{5})}) {
        NetTable other({QStringLiteral("A")}, 0, 18);
        FakeNetwork::Link link = other.RawLink();
        QCborMap hello = Wire::Message(Wire::Hello);
        hello.insert(Wire::KeyVersion, Wire::ProtocolVersion);
        hello.insert(Wire::KeyNames, names);
        other.net.Inject(link.id, Frame(hello));
        other.net.Deliver();
        const std::vector<QCborMap> sent = other.SentOn(link.id);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].value(Wire::KeyReason).toInteger(),
                  static_cast<int>(Wire::Refusal::BadGreeting));
        EXPECT_FALSE(other.host.SeatTaken(0));
    }
}

// Where the host chose so, a seat away for longer than the limit is played by the computer, so
// the game goes on, and its person takes it back on coming back.
TEST(TableHost, ASeatAwayTooLongIsPlayedByTheComputerUntilItsGuestIsBack)
{
    NetTable table({QStringLiteral("A"), QStringLiteral("B")}, 0, 19);
    table.host.SetAwayHandover(30000, 2);
    TableGuest& a = table.Join({QStringLiteral("A")});
    TableGuest& b = table.Join({QStringLiteral("B")});
    table.host.NewGame();
    table.net.Deliver();
    ASSERT_EQ(table.board.CurrentPlayerIndex(), 0);

    table.net.Mute(table.links[0], true);
    table.Run(TableHost::AwayAfter + 30000 - TableGuest::HeartbeatInterval);
    EXPECT_TRUE(table.host.SeatAway(0));
    EXPECT_FALSE(table.host.HandedToComputer(0));
    EXPECT_EQ(table.board.Cards().FaceUpCount(), 0);
    table.Run(TableGuest::HeartbeatInterval + TableHost::TickInterval);
    EXPECT_TRUE(table.host.HandedToComputer(0));
    EXPECT_EQ(b.Kind(0), Wire::SeatKind::Computer);
    // The computer plays seat 0's turn at once.
    table.Run(2000);
    EXPECT_GT(table.board.Cards().FaceUpCount() + table.board.Players().Items(0)->Score(), 0);

    table.net.Mute(table.links[0], false);
    table.Run(TableGuest::HeartbeatInterval);
    EXPECT_FALSE(table.host.HandedToComputer(0));
    EXPECT_EQ(table.board.Players().Items(0)->Role(), PlayerRole::User);
    EXPECT_EQ(b.Kind(0), Wire::SeatKind::RemotePerson);
    EXPECT_EQ(a.Kind(0), Wire::SeatKind::RemotePerson);
    EXPECT_EQ(table.faults, QStringList());
}

// The guests do not hear of a pause at the host: a move sent during one is not taken, and
// not counted against its guest either.
TEST(TableHost, AMoveDuringAPauseIsNotTakenNorHeldAgainstTheGuest)
{
    NetTable table({QStringLiteral("A"), QString()}, 0, 20);
    TableGuest& a = table.Join({QStringLiteral("A")});
    table.host.NewGame();
    table.net.Deliver();
    table.board.Pause();
    for (int k = 0; k <= TableHost::MaxStrikes; ++k) {
        ASSERT_TRUE(a.RevealCard(0, 0));
        table.net.Deliver();
    }
    EXPECT_EQ(table.board.RevealIndex(), -1);
    EXPECT_EQ(table.host.Strikes(0), 0);
    EXPECT_TRUE(table.host.SeatTaken(0));
    table.board.Resume();
    ASSERT_TRUE(a.RevealCard(0, 0));
    table.net.Deliver();
    EXPECT_EQ(table.board.RevealIndex(), 0);
}
