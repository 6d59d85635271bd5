// SPDX-License-Identifier: MIT
#include "HeadlessTable.h"

#include "FakeNetworkLinks.h"
#include "NetTable.h"
#include "core/DateTime.h"
#include "core/RegionalFormats.h"
#include "history/VysledkyHry.h"
#include "sets/SetDigest.h"
#include "support/ManualTimerService.h"
#include "support/ScriptedRandom.h"
#include "tls/TableCode.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr qint64 GameLimit = 2LL * 3600 * 1000;

// Days as the history counts them, on the manual clock.
class ManualClock : public DateTimeSource {
public:
    explicit ManualClock(const ManualTimerService& timers) : timers_(timers) {}
    double Now() const override { return 46000 + timers_.now() / 86400000.0; }

private:
    const ManualTimerService& timers_;
};

PictureSetEntry Animals()
{
    return {QStringLiteral("Zvířátka"), QStringLiteral(KARTIX_RUNTIME_DIR "/sets/animals")};
}

HostSetup Seats(int players, int computers)
{
    HostSetup setup;
    setup.playerCount = players;
    setup.computerCount = computers;
    setup.handoverSeconds = 10;
    return setup;
}

// A table without a window on the manual clock, its guests linked in-process, its history in
// a folder of its own; what it logs is kept line by line.
class HeadlessTableTest : public testing::Test {
protected:
    bool Open(const HostSetup& setup, const PictureSetEntry& set, QString& error)
    {
        table =
            std::make_unique<HeadlessTable>(setup, set, QStringLiteral("cs"), timers, random, clock,
                                            [this](const QString& line) { log << line; });
        table->SetHistory(&history, HistoryFile());
        return table->Open(links, error);
    }
    void Open(const HostSetup& setup)
    {
        QString error;
        ASSERT_TRUE(Open(setup, Animals(), error)) << error.toStdString();
    }
    QString HistoryFile() const { return folder.filePath(QStringLiteral("Kartix/vysledky.ini")); }

    TableGuest& Join(const QString& name, const QByteArray& token = {})
    {
        std::unique_ptr<Connection> link =
            links.Connect(QStringLiteral("server"), table->Port(), table->Code());
        EXPECT_NE(link, nullptr);
        guests.push_back(
            std::make_unique<TableGuest>(std::move(link), timers, QStringList{name}, token));
        guestLogs.push_back(std::make_unique<GuestLog>());
        guests.back()->SetObserver(guestLogs.back().get());
        guestLinks.push_back(links.lastLink);
        net.Deliver();
        return *guests.back();
    }
    void Run(qint64 ms)
    {
        for (qint64 done = 0; done < ms; done += TKarta::AnimationInterval) {
            timers.advance(TKarta::AnimationInterval);
            net.Deliver();
        }
    }
    // The guests still at the table pick face-down cards of their own picture of it on their
    // turns, as people would, until done; each face they are shown is noted.
    bool PlayUntil(const std::function<bool()>& done)
    {
        const qint64 limit = timers.now() + GameLimit;
        while (!done() && timers.now() < limit) {
            for (const std::unique_ptr<TableGuest>& guest : guests) {
                if (guest->IsEnded())
                    continue;
                for (const PublicCard& card : guest->Cards()) {
                    if (card.side == CardSide::FaceUp)
                        facesSeen.insert(card.faceName);
                }
                const int seat = guest->CurrentPlayerIndex();
                if (timers.now() % 300 != 0 || !guest->GameRunning() ||
                    !guest->Seats().contains(seat))
                    continue;
                std::vector<int> available;
                for (int i = 0; i < guest->Cards().size(); ++i) {
                    if (guest->Cards()[i].side == CardSide::FaceDown && !guest->Cards()[i].turning)
                        available.push_back(i);
                }
                if (!available.empty())
                    guest->RevealCard(seat, available[choices() % available.size()]);
            }
            Run(TKarta::AnimationInterval);
        }
        return done();
    }
    int LinesStartingWith(const QString& start) const
    {
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [&](const QString& line) { return line.startsWith(start); }));
    }
    bool Running() const { return table->Board().GameRunning(); }

    ManualTimerService timers;
    ScriptedRandom random{7};
    std::mt19937 choices{7};
    ManualClock clock{timers};
    FakeNetworkLinks links;
    FakeNetwork& net = links.net;
    QTemporaryDir folder;
    const RegionalFormats formats{QStringLiteral("%d.%m.%Y"), QStringLiteral("%H:%M:%S")};
    TVysledkyHry history{formats};
    std::unique_ptr<HeadlessTable> table;
    std::vector<std::unique_ptr<TableGuest>> guests;
    std::vector<std::unique_ptr<GuestLog>> guestLogs;
    std::vector<int> guestLinks;
    QSet<QString> facesSeen;
    QStringList log;
};

} // namespace

// Two guests and the computer: the game waits for the last guest's seat, plays through with
// the set's own names of the faces, is recorded and told with its ranking, and the next game
// follows the pause while the guests stay.
TEST_F(HeadlessTableTest, GuestsFillTheSeatsAndPlayGameAfterGameThatTheHistoryRecords)
{
    Open(Seats(3, 1));
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(log[0], QStringLiteral("Kód stolu: ") + table->Code());
    EXPECT_EQ(TableCode::Normalized(table->Code()).size(), TableCode::Length);
    EXPECT_EQ(log[1], QStringLiteral("Port: 47474"));
    ASSERT_TRUE(links.announced);
    EXPECT_EQ(links.offer.port, 47474);
    EXPECT_EQ(links.offer.freeSeats, 2);
    EXPECT_EQ(links.offer.seats, 2);

    TableGuest& grandmother = Join(QStringLiteral("Babička"));
    EXPECT_EQ(grandmother.Seats(), QList<int>{0});
    EXPECT_FALSE(Running());
    EXPECT_EQ(links.offer.freeSeats, 1);
    TableGuest& grandson = Join(QStringLiteral("Vnuk"));
    EXPECT_EQ(grandson.Seats(), QList<int>{1});
    ASSERT_TRUE(Running());
    EXPECT_EQ(links.offer.freeSeats, 0);
    EXPECT_TRUE(log.contains(QStringLiteral("Místo 1: sedí Babička.")));
    EXPECT_TRUE(log.contains(QStringLiteral("Místo 2: sedí Vnuk.")));
    EXPECT_EQ(log.last(), QStringLiteral("Nová hra na ploše 4 x 4: Babička, Vnuk, Hráč č.3."));
    EXPECT_EQ(table->Board().Players().Items(2)->Role(), PlayerRole::Computer);
    // A guest with the same set shows its pictures.
    EXPECT_EQ(grandson.SetFolderName(), QStringLiteral("animals"));
    EXPECT_EQ(grandson.SetName(), QString::fromUtf8("Zvířátka"));
    EXPECT_EQ(grandson.SetDigest(), SetDigest(Animals().folder));
    EXPECT_FALSE(grandson.SetDigest().isEmpty());

    ASSERT_TRUE(PlayUntil([&] { return table->GamesPlayed() == 1; }));
    Run(1000);
    const QStringList ranking = table->Board().Players().RankingLines();
    EXPECT_EQ(guestLogs[0]->ranking, ranking);
    EXPECT_EQ(guestLogs[1]->ranking, ranking);
    QStringList told;
    for (const QString& line : ranking) {
        const RankLine rank = SplitRankLine(line);
        told << rank.rank + u' ' + rank.name + QStringLiteral(" (") + rank.score + u')';
    }
    EXPECT_TRUE(log.contains(QStringLiteral("Konec hry: ") + told.join(u", ") + u'.'))
        << log.join(u'\n').toStdString();
    // The pairs 1 .. 8 of the set, by the names its set.ini gives them.
    EXPECT_EQ(facesSeen, (QSet<QString>{QStringLiteral("pes"), QStringLiteral("kočka"),
                                        QStringLiteral("myš"), QStringLiteral("králík"),
                                        QStringLiteral("liška"), QStringLiteral("medvěd"),
                                        QStringLiteral("panda"), QStringLiteral("koala")}));

    TVysledkyHry saved(formats);
    saved.LoadFromFile(HistoryFile());
    ASSERT_EQ(saved.Count(), 1);
    const TVysledekHry& record = *saved.Items(0);
    EXPECT_EQ(record.PictureSetName, QStringLiteral("Zvířátka"));
    EXPECT_EQ(record.BoardSize, 0);
    ASSERT_EQ(record.Players.Count(), 3);
    EXPECT_EQ(record.Players.Items(0)->Name(), QStringLiteral("Babička"));
    EXPECT_EQ(record.Players.Items(1)->Name(), QStringLiteral("Vnuk"));
    EXPECT_EQ(record.Players.Items(2)->Name(), QStringLiteral("Hráč č.3"));
    int scores = 0;
    for (int i = 0; i < 3; ++i)
        scores += record.Players.Items(i)->Score();
    EXPECT_EQ(scores, 8);
    EXPECT_GT(record.GameEnd, record.GameStart);

    // The guests see the ranking for the pause, then the next game is dealt.
    Run(HeadlessTable::NextGamePause - 2000);
    EXPECT_FALSE(Running());
    Run(2000);
    EXPECT_TRUE(Running());
    EXPECT_EQ(LinesStartingWith(QStringLiteral("Nová hra")), 2);
    EXPECT_TRUE(grandmother.GameRunning());
    EXPECT_EQ(grandmother.FaceDownCount(), 16);
}

// A guest whose link breaks is away and comes back with its token; one who leaves during a
// game is played by the computer after the limit, so that the others finish it; between
// games its seat is freed, and the next game waits for another guest to take it.
TEST_F(HeadlessTableTest, AGuestWhoLeavesIsPlayedByTheComputerAndItsSeatFreedForTheNext)
{
    Open(Seats(2, 0));
    TableGuest& grandmother = Join(QStringLiteral("Babička"));
    TableGuest& grandson = Join(QStringLiteral("Vnuk"));
    ASSERT_TRUE(Running());

    const QByteArray token = grandson.Token();
    net.Cut(guestLinks[1]);
    net.Deliver();
    EXPECT_EQ(log.last(), QStringLiteral("Místo 2: Vnuk je pryč."));
    TableGuest& back = Join(QStringLiteral("Vnuk"), token);
    EXPECT_EQ(back.Seats(), QList<int>{1});
    EXPECT_EQ(log.last(), QStringLiteral("Místo 2: Vnuk je zpět."));
    EXPECT_EQ(LinesStartingWith(QStringLiteral("Nová hra")), 1);

    back.Leave();
    net.Deliver();
    EXPECT_EQ(log.last(), QStringLiteral("Místo 2: Vnuk je pryč."));
    Run(10 * 1000 + TableHost::TickInterval);
    EXPECT_EQ(log.last(), QStringLiteral("Místo 2: za hráče Vnuk hraje počítač."));
    EXPECT_TRUE(table->Host().HandedToComputer(1));
    ASSERT_TRUE(PlayUntil([&] { return table->GamesPlayed() == 1; }));
    TVysledkyHry saved(formats);
    saved.LoadFromFile(HistoryFile());
    EXPECT_EQ(saved.Count(), 1);

    Run(HeadlessTable::NextGamePause);
    EXPECT_EQ(log.last(), QStringLiteral("Místo 2 je volné."));
    EXPECT_FALSE(table->Host().SeatTaken(1));
    EXPECT_EQ(table->Board().Players().Items(1)->Role(), PlayerRole::User);
    EXPECT_EQ(links.offer.freeSeats, 1);
    EXPECT_FALSE(Running());
    Run(60 * 1000);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(grandmother.Seated());

    // The old token takes nothing; a new guest takes the seat and the game begins.
    TableGuest& late = Join(QStringLiteral("Vnuk"), token);
    EXPECT_FALSE(late.Seated());
    Join(QStringLiteral("Děda"));
    EXPECT_TRUE(log.contains(QStringLiteral("Místo 2: sedí Děda.")));
    EXPECT_TRUE(Running());
    EXPECT_EQ(log.last(), QStringLiteral("Nová hra na ploše 4 x 4: Babička, Děda."));
}

// Before the first game a guest that leaves gives its seat up at once; the table waits.
TEST_F(HeadlessTableTest, BeforeTheGameAGuestThatGoesAwayFreesItsSeat)
{
    Open(Seats(2, 0));
    TableGuest& grandmother = Join(QStringLiteral("Babička"));
    grandmother.Leave();
    net.Deliver();
    EXPECT_EQ(log.last(), QStringLiteral("Místo 1 je volné."));
    Join(QStringLiteral("Děda"));
    EXPECT_EQ(guests.back()->Seats(), QList<int>{0});
    EXPECT_FALSE(Running());
}

// Ending the table tells every guest, and the game in play is not recorded.
TEST_F(HeadlessTableTest, ClosingTellsTheGuestsAndRecordsNoGameInPlay)
{
    Open(Seats(1, 0));
    TableGuest& grandmother = Join(QStringLiteral("Babička"));
    ASSERT_TRUE(Running());
    Run(2000);
    table->Close();
    net.Deliver();
    EXPECT_EQ(log.last(), QStringLiteral("Stůl končí."));
    EXPECT_TRUE(grandmother.IsEnded());
    EXPECT_FALSE(grandmother.EndMessage().isEmpty());
    EXPECT_TRUE(guestLogs[0]->ranking.isEmpty());
    EXPECT_FALSE(links.announced);
    EXPECT_FALSE(QFile::exists(HistoryFile()));
    EXPECT_FALSE(links.DoorOpen(47474));
}

// What keeps a table from opening, each with its reason; where the local network cannot be
// told of it, it opens all the same.
TEST_F(HeadlessTableTest, OpensOnlyWithACompleteSetAndItsDoor)
{
    QString error;
    links.openRefusal = QStringLiteral("port taken");
    EXPECT_FALSE(Open(Seats(2, 0), Animals(), error));
    EXPECT_EQ(error, QStringLiteral("port taken"));

    links.openRefusal.clear();
    HostSetup partners = Seats(2, 0);
    partners.pairing = Pairing::PartnerPictures;
    EXPECT_FALSE(Open(partners, Animals(), error));
    EXPECT_TRUE(error.contains(QStringLiteral("--pairing partners"))) << error.toStdString();

    const QString incomplete = folder.filePath(QStringLiteral("incomplete"));
    ASSERT_TRUE(QDir().mkpath(incomplete));
    for (const QString& name : QDir(Animals().folder).entryList({QStringLiteral("*.ini")}))
        ASSERT_TRUE(
            QFile::copy(QDir(Animals().folder).filePath(name), QDir(incomplete).filePath(name)));
    EXPECT_FALSE(Open(Seats(2, 0), {QStringLiteral("Neúplná"), incomplete}, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Neúplná sada obrázků"))) << error.toStdString();

    links.announces = false;
    HostSetup chosen = Seats(2, 0);
    chosen.port = 0;
    chosen.code = TableCode::Normalized(QStringLiteral("xd9y-5ypf"));
    ASSERT_TRUE(Open(chosen, Animals(), error));
    EXPECT_EQ(table->Code(), QStringLiteral("XD9Y-5YPF"));
    EXPECT_EQ(log.mid(log.size() - 2),
              (QStringList{QStringLiteral("Kód stolu: XD9Y-5YPF"),
                           QStringLiteral("Port: %1").arg(FakeNetworkLinks::FreePort)}));
    Join(QStringLiteral("Babička"));
    EXPECT_EQ(guests.back()->Seats(), QList<int>{0});
}
