// SPDX-License-Identifier: MIT
#include "GameSession.h"
#include "GameSessionView.h"
#include "TableSeats.h"
#include "board/HraciPlocha.h"
#include "board/TPanel.h"
#include "cards/CardView.h"
#include "core/Cp1250.h"
#include "core/DateTime.h"
#include "core/KartixError.h"
#include "history/VysledkyHry.h"
#include "net/FakeNetwork.h"
#include "session/TableGuest.h"
#include "session/TableHost.h"
#include "session/TableObserver.h"
#include "sets/PictureSet.h"
#include "sets/SetDigest.h"
#include "sets/SetFolder.h"
#include "settings/SetupStore.h"
#include "support/BoardFixture.h"
#include "support/QtPrinters.h"
#include "support/SetIni.h"
#include "support/TestPlatform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Runs a GameSession with a recording view, a hand-moved clock and timers, and pictures written to
// a temporary folder. Tests apply the kept players, start a game and let time pass with Wait, then
// look at the view, the announcer and the history. Hosted tables add a FakeNetwork: the host's end
// is accepted before StartGame, a TableGuest takes the other end, and net.Deliver carries messages
// across, so time and delivery are advanced in turn. A game with a guest's seat waits after
// StartGame until BeginTableGame, or the seats' start button, deals it.
constexpr qint64 Second = 1000;

using Field = GameSessionView::StatusField;

// A view that is no window: it keeps what it was shown and answers the end of a game.
class RecordingView : public GameSessionView {
public:
    void ShowStatus(StatusField field, const QString& text) override { status[field] = text; }
    void EnableGameMenus(bool enabled) override { menusEnabled = enabled; }
    bool PlayAgain(const QString& duration, const QStringList& rankingLines) override
    {
        durations << duration;
        return answer(rankingLines);
    }
    QWidget* MessageParent() override { return nullptr; }
    void ShowPictureProgress(int, int) override {}
    void HidePictureProgress() override {}

    // Last text of each field; one that was never shown is absent. Reading with operator[] would
    // add an empty entry, so absence is tested with count() or by comparing the whole map.
    std::map<StatusField, QString> status;
    bool menusEnabled = true;
    QStringList durations;
    std::function<bool(const QStringList&)> answer = [](const QStringList&) { return false; };
};

class GameSession_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.paths.dataFolder = data.path();
        env.paths.gameFilesFolder = exe.path();
        WriteGameFilesWithOneSet(exe.path(), QString::fromUtf8("Zvířátka"));
        env.clock.now = EncodeDateTime(QDate(2026, 12, 15), QTime(10, 0));
        TIntList folders;
        ScanSetFolders(exe.path() + QStringLiteral("/sets/"), folders);
        const QList<PictureSetEntry> sets = ReadSetNames(folders, SetFolder::OwnLanguage);
        ASSERT_EQ(sets.size(), 1);
        set = sets.front();
        session = std::make_unique<GameSession>(env.platform, setup, panel, view);
    }
    void TearDown() override
    {
        // The session goes before the check, so a dialog raised while it shuts down is counted
        // too. A test passes only without messages in a dialog.
        session.reset();
        EXPECT_TRUE(env.dialogs.messages.empty());
    }
    // Moves the clock before the timers, so a handler that fires here reads the time at the end of
    // the step, even if it was due earlier in it. The clock counts in days: a step of 1000 ms adds
    // 1000 / 86400000 of a day.
    void Wait(qint64 ms)
    {
        env.clock.now += static_cast<double>(ms) / MSecsPerDay;
        env.timers.advance(ms);
    }

    TestPlatform env;
    QTemporaryDir data;
    QTemporaryDir exe;
    SetupStore setup{QString()};
    TPanel panel;
    RecordingView view;
    PictureSetEntry set;
    // Declared last to be destroyed first, as it is built on the platform, setup, panel and view
    // above.
    std::unique_ptr<GameSession> session;
};

} // namespace

TEST_F(GameSession_, ReportsTheGameToItsViewPanelByPanel)
{
    EXPECT_FALSE(view.menusEnabled);
    EXPECT_EQ(view.status, (std::map<Field, QString>{
                               {Field::CardsLeft, QStringLiteral("Zbývá karet: --")},
                               {Field::ActivePlayer, QStringLiteral("Aktivní hráč: --")}}));

    KeptGame users;
    users.players = {{QStringLiteral("Eva"), PlayerRole::User, 0},
                     {QStringLiteral("Adam"), PlayerRole::User, 0}};
    session->ApplyKeptGame(users);
    // The options are the set, the number of players and the board size; size 0 lays out 16 cards
    // and size 1 lays out 36.
    session->StartGame({set, 2, 0});
    EXPECT_TRUE(view.menusEnabled);
    EXPECT_EQ(view.status.count(Field::GameTime), 0u) << "the clock writes the time";
    EXPECT_EQ(view.status[Field::CardsLeft], QStringLiteral("Zbývá karet: 16"));
    EXPECT_EQ(view.status[Field::Scores], QStringLiteral("Skóre hráčů: [0 : 0]"));
    EXPECT_EQ(view.status[Field::ActivePlayer], QStringLiteral("Aktivní hráč: 1 - Eva (Uživatel)"));
    Wait(GameSession::GameTimerInterval);
    EXPECT_EQ(view.status[Field::GameTime], QStringLiteral("Čas hry: 00:00:01"));

    session->StopSession();
    EXPECT_FALSE(view.menusEnabled);
    // A stop puts the card count back to its placeholder but leaves the scores and the time as
    // they last stood.
    EXPECT_EQ(view.status[Field::CardsLeft], QStringLiteral("Zbývá karet: --"));
    EXPECT_EQ(view.status[Field::Scores], QStringLiteral("Skóre hráčů: [0 : 0]"));
    Wait(GameSession::GameTimerInterval);
    EXPECT_EQ(view.status[Field::GameTime], QStringLiteral("Čas hry: 00:00:01"))
        << "the clock stops with the game";
}

// "Hrát znovu" deals what the finished game was dealt with, not the defaults of a new session.
TEST_F(GameSession_, EndOfGameIsRecordedThenAskedAndPlaysTheSameOptionsAgain)
{
    KeptGame computers;
    computers.players = {{QStringLiteral("Alfa"), PlayerRole::Computer, 4},
                         {QStringLiteral("Beta"), PlayerRole::Computer, 4}};
    session->ApplyKeptGame(computers);
    const double start = env.clock.now;
    // Two computers play the game out by themselves. Size 1 makes a repeat on another board
    // visible: the second deal must again have 36 cards.
    session->StartGame({set, 2, 1});
    int asked = 0;
    // Called from within the end of the game, so these checks catch the order of events: game
    // stopped, menus off, player cleared and result recorded, all before the question. It agrees
    // once, which deals the second game.
    view.answer = [&](const QStringList& rankingLines) {
        ++asked;
        EXPECT_FALSE(session->GameRunning());
        EXPECT_FALSE(view.menusEnabled);
        EXPECT_EQ(view.status[Field::ActivePlayer], QStringLiteral("Aktivní hráč: --"));
        EXPECT_EQ(rankingLines.size(), 2);
        EXPECT_EQ(session->History().Count(), 1) << "recorded before the question";
        return asked == 1;
    };
    // At most 3000 seconds of game time, so a game that never ends fails the assertion below
    // instead of hanging the test.
    for (int step = 0; step < 3000 && asked == 0; ++step)
        Wait(Second);
    ASSERT_EQ(asked, 1);
    // The last Wait ran the end of the game and nothing has moved the clock since, so it still
    // holds the moment of the end.
    EXPECT_EQ(view.durations, QStringList{env.formats.DurationToText(env.clock.now - start)});

    ASSERT_TRUE(session->GameRunning());
    EXPECT_TRUE(view.menusEnabled);
    EXPECT_EQ(session->Board().PlayerCount(), 2);
    // The count equals the whole board, as no time has passed in which the second game could turn
    // a card.
    EXPECT_EQ(session->Board().Cards().FaceDownCount(), 36);
    EXPECT_EQ(session->History().Items(0)->PictureSetName, QString::fromUtf8("Zvířátka"));
    EXPECT_EQ(session->History().Items(0)->BoardSize, 1);
}

namespace {

// Reveals the two cards and lets both flips end.
void PlayTwo(GameSession& session, TestPlatform& env, int first, int second)
{
    ASSERT_TRUE(session.Board().RevealCard(first));
    ASSERT_TRUE(session.Board().RevealCard(second));
    env.timers.advance(13 * TKarta::AnimationInterval);
}

// The deal decides where a card lies, so tests find it by its pair and by which of the pair's two
// faces it bears; -1 means no such card. A 16-card board has the pair numbers 1 to 8.
int CardWith(const TKarty& cards, int pairId, CardFace face)
{
    for (int i = 0; i < cards.Count(); ++i) {
        if (cards.Items(i)->PairId() == pairId && cards.Items(i)->Face() == face)
            return i;
    }
    return -1;
}

} // namespace

TEST_F(GameSession_, AWordGameShowsEachPairsPictureAndNameAndSaysWhatEachCardShows)
{
    // Written before StartGame so that the game finds the names. Pictures 1 and 2 get one; for the
    // other six pairs the loop below expects whatever FaceName gives, not a fixed text.
    WriteSetIni(set.folder,
                EncodeCp1250(QString::fromUtf8("[SET]\r\nName=Zvířátka\r\n[Obrazky]\r\n1=liška\r\n"
                                               "2=mořská panna\r\n")));
    session->StartGame({set, 1, 0, Pairing::PictureAndWord});
    const TKarty& cards = session->Board().Cards();
    for (int i = 0; i < cards.Count(); ++i) {
        const TKarta& card = *cards.Items(i);
        const CardPicture& face = CardView::Of(card)->FacePicture();
        ASSERT_FALSE(face.IsNull()) << i;
        EXPECT_EQ(face.WordShown(), card.Face() == CardFace::Partner
                                        ? session->View().FaceName(card.PairId())
                                        : QString())
            << i;
    }
    const int word = CardWith(cards, 1, CardFace::Partner);
    const int picture = CardWith(cards, 1, CardFace::Picture);
    EXPECT_EQ(CardView::Of(*cards.Items(word))->FacePicture().WordShown(),
              QString::fromUtf8("liška"));
    // The word is turned first, which is why the announcement names it first. The place it goes on
    // to name depends on the deal, so just the start of the message is compared.
    PlayTwo(*session, env, word, picture);
    // The outcome first, then the second card with its place.
    EXPECT_TRUE(env.announcer.messages.back().startsWith(
        QString::fromUtf8("Dvojice: slovo: liška a liška, řádek ")))
        << env.announcer.messages.join(u'|').toStdString();

    // Pair 1 is already taken; the other seven finish the game, and its end is what writes the
    // history entry.
    for (int pairId = 2; pairId <= 8; ++pairId)
        PlayTwo(*session, env, CardWith(cards, pairId, CardFace::Picture),
                CardWith(cards, pairId, CardFace::Partner));
    ASSERT_EQ(session->History().Count(), 1);
    EXPECT_EQ(session->History().Items(0)->Pairing, 1);
}

TEST_F(GameSession_, PartnerPicturesAreLoadedForTheirGameAndAMissingOneStartsNoGame)
{
    const auto partner = [&](int n) {
        return QDir(set.folder).filePath(QString::number(n) + "k.bmp");
    };
    // Partners of 5 by 9 pixels differ from the set's own 8 by 8 pictures, so the size alone tells
    // later which picture a card carries.
    for (int n = 1; n <= 32; ++n) {
        QImage image(5, 9, QImage::Format_RGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(partner(n), "BMP"));
    }
    // SetUp read the set before these files existed, so the flag is set by hand.
    set.partners = true;
    // One missing partner out of 32 has to be enough, although the small board deals just eight
    // pairs. The file is moved aside, not removed, to come back for the last part.
    ASSERT_TRUE(QFile::rename(partner(17), partner(17) + ".aside"));
    session->StartGame({set, 1, 0, Pairing::SamePictures});
    EXPECT_TRUE(session->GameRunning()) << "a game of same pictures needs no partners";
    session->StopSession();
    try {
        session->StartGame({set, 1, 0, Pairing::PartnerPictures});
        ADD_FAILURE() << "a set without all its partners is refused";
    } catch (const KartixError& error) {
        EXPECT_TRUE(error.Message().contains(QDir::toNativeSeparators(partner(17))))
            << error.Message().toStdString();
    }
    EXPECT_FALSE(session->GameRunning());

    ASSERT_TRUE(QFile::rename(partner(17) + ".aside", partner(17)));
    session->StartGame({set, 1, 1, Pairing::PartnerPictures});
    const TKarty& cards = session->Board().Cards();
    for (int i = 0; i < cards.Count(); ++i) {
        const TKarta& card = *cards.Items(i);
        EXPECT_EQ(CardView::Of(card)->FacePicture().SourceSize(),
                  card.Face() == CardFace::Partner ? QSize(5, 9) : QSize(8, 8))
            << i;
    }
}

// A table hosted here: a guest takes the seat left for it with its name, a click here never
// plays for it while the guest's moves do, and the finished game is recorded here with the
// guest.
TEST_F(GameSession_, AHostedTableGivesItsRemoteSeatToAGuestAndRecordsTheGame)
{
    KeptGame players;
    players.players = {{QStringLiteral("Eva"), PlayerRole::User, 0},
                       {QStringLiteral("Adam"), PlayerRole::Computer, 2}};
    session->ApplyKeptGame(players);
    FakeNetwork net;
    FakeNetwork::Link link = net.NewLink();
    session->HostTable().Accept(std::move(link.hostEnd));
    // The last list holds the seats for guests, counted from 0. Seat 1 has the computer Adam in
    // the kept game; the guest replaces both its name and its role.
    session->StartGame(
        {set, 2, 0, Pairing::SamePictures, false, THraciPlocha::MissLook::Standard, {1}});
    TableGuest guest(std::move(link.guestEnd), env.timers, {QStringLiteral("Vnuk")});
    net.Deliver();
    // The first delivery seats the guest, without which the start is refused; the second brings it
    // the deal.
    ASSERT_TRUE(session->BeginTableGame());
    net.Deliver();
    ASSERT_EQ(guest.Seats(), QList<int>{1});
    EXPECT_EQ(session->Board().Players().Items(1)->Name(), QStringLiteral("Vnuk"));
    EXPECT_EQ(session->Board().Players().Items(1)->Role(), PlayerRole::User);

    THraciPlocha& board = session->Board();
    // The free cards in turn, so that no two players keep missing with the same two.
    int pick = 0;
    // Picks the next of the cards lying face down and still, going round the list with pick; -1
    // while there is none, and pick then stays as it is.
    const auto freeCard = [&board, &pick] {
        QList<int> free;
        for (int i = 0; i < board.Cards().Count(); ++i) {
            const TKarta& card = *board.Cards().Items(i);
            if (card.Side() == CardSide::FaceDown && !card.IsFlipping())
                free.append(i);
        }
        return free.isEmpty() ? -1 : free[pick++ % free.size()];
    };
    int refusedClicks = 0;
    int guestMoves = 0;
    for (int step = 0; session->GameRunning() && step < 20000; ++step) {
        const int card = freeCard();
        // Moves are tried on one step in ten, which leaves the animations time between tries, and
        // just when the board takes input.
        if (step % 10 == 0 && card >= 0 && board.InputEnabled()) {
            if (board.CurrentPlayerIndex() == 0) {
                board.Cards().Items(card)->Click();
            } else {
                // The host clicks on the guest's turn: the card must stay still, and the same card
                // is then free for the guest to reveal over the network.
                board.Cards().Items(card)->Click();
                EXPECT_FALSE(board.Cards().Items(card)->IsFlipping());
                ++refusedClicks;
                guestMoves += guest.RevealCard(1, card) ? 1 : 0;
            }
        }
        Wait(TKarta::AnimationInterval);
        net.Deliver();
    }
    ASSERT_FALSE(session->GameRunning());
    // The last pair reaches the guest after the face of its second card, which may still turn.
    for (int step = 0; step < TKarta::FirstStep + 1; ++step) {
        Wait(TKarta::AnimationInterval);
        net.Deliver();
    }
    // Without these two counts the test could pass with the guest never having had a turn.
    EXPECT_GT(refusedClicks, 0);
    EXPECT_GT(guestMoves, 0);
    ASSERT_EQ(session->History().Count(), 1);
    EXPECT_EQ(session->History().Items(0)->Players.Items(1)->Name(), QStringLiteral("Vnuk"));
    for (int seat : {0, 1})
        EXPECT_EQ(guest.Players().Items(seat)->Score(), board.Players().Items(seat)->Score());
}

namespace {

// The seats as the host's view lists them: number, player and who plays, a line each.
QStringList SeatRows(const TableSeats& seats)
{
    QStringList rows;
    for (int i = 0; i < seats.lvMista()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem& row = *seats.lvMista()->topLevelItem(i);
        rows << QStringLiteral("%1 %2: %3").arg(row.text(0), row.text(1), row.text(2));
    }
    return rows;
}

// Same pictures on the 16-card board. The remote seats count from 0, while SeatRows and the
// announcements count from 1: seat 2 here is place 3 there.
GameOptions Hosted(const PictureSetEntry& set, int players, QList<int> remote)
{
    return {set,
            players,
            0,
            Pairing::SamePictures,
            false,
            THraciPlocha::MissLook::Standard,
            std::move(remote)};
}

} // namespace

// A new game at a table hosted here waits on the seats: a guest who joins before the deal is
// greeted, sees the seats and shows in the host's view with its name; the start is refused
// while a guest's seat is free, and the deal reaches the guest.
TEST_F(GameSession_, AHostedTableWaitsForItsGuestsBeforeTheDeal)
{
    KeptGame players;
    players.players = {{QStringLiteral("Eva"), PlayerRole::User, 0},
                       {QStringLiteral("Adam"), PlayerRole::Computer, 2},
                       {QStringLiteral("Hráč č.3"), PlayerRole::User, 0}};
    session->ApplyKeptGame(players);
    FakeNetwork net;
    FakeNetwork::Link first = net.NewLink();
    FakeNetwork::Link second = net.NewLink();
    session->HostTable().Accept(std::move(first.hostEnd));
    // Two guests connect but one seat is free, so the second connection is there to be turned away
    // later.
    session->Host()->Accept(std::move(second.hostEnd));
    session->SetTableDoor(QStringLiteral("XD9Y-5YPF"), 47474);
    // A free guest's seat holds back the deal: this opens the seats view and leaves the table
    // waiting.
    session->StartGame(Hosted(set, 3, {2}));

    ASSERT_NE(session->Seats(), nullptr);
    const TableSeats& seats = *session->Seats();
    EXPECT_TRUE(session->TableWaiting());
    EXPECT_FALSE(session->GameRunning());
    EXPECT_FALSE(seats.isHidden());
    EXPECT_EQ(seats.lbDvere()->text(), QStringLiteral("Kód pro hosty: XD9Y-5YPF, port 47474"));
    EXPECT_EQ(SeatRows(seats), (QStringList{QString::fromUtf8("1 Eva: člověk u tohoto počítače"),
                                            QString::fromUtf8("2 Adam: počítač, Začátečník"),
                                            QString::fromUtf8("3 volné: host")}));
    EXPECT_EQ(env.announcer.messages.last(),
              QString::fromUtf8("Stůl čeká na hosty. Kód pro hosty: XD9Y-5YPF, port 47474. Volná "
                                "místa pro hosty: 1. Hra začne, až budou všechna obsazena."));
    EXPECT_FALSE(seats.btnZacit()->isEnabled());
    EXPECT_FALSE(session->BeginTableGame());
    EXPECT_FALSE(session->GameRunning());

    TableGuest guest(std::move(first.guestEnd), env.timers, {QStringLiteral("Vnuk")});
    net.Deliver();
    ASSERT_TRUE(guest.Seated());
    EXPECT_EQ(guest.Seats(), QList<int>{2});
    EXPECT_FALSE(guest.GameRunning());
    EXPECT_TRUE(guest.Cards().isEmpty()) << "no cards before the deal";
    ASSERT_EQ(guest.Players().Count(), 3);
    EXPECT_EQ(guest.Players().Items(0)->Name(), QStringLiteral("Eva"));
    EXPECT_EQ(guest.Kind(1), Wire::SeatKind::Computer);
    EXPECT_EQ(SeatRows(seats).last(), QStringLiteral("3 Vnuk: host"));
    EXPECT_EQ(env.announcer.messages.last(), QString::fromUtf8("Na místo 3 přisedá Vnuk."));
    EXPECT_EQ(seats.lbCekani()->text(), QString::fromUtf8("Všichni hosté sedí u stolu."));
    EXPECT_TRUE(seats.btnZacit()->isEnabled());

    // Its connection was accepted before the game was set up, but a seat is given on joining, so
    // it is told why and its table ends.
    TableGuest late(std::move(second.guestEnd), env.timers, {QStringLiteral("Teta")});
    net.Deliver();
    EXPECT_TRUE(late.IsEnded());
    EXPECT_EQ(late.EndMessage(), QString::fromUtf8("U stolu už není volné místo."));

    seats.btnZacit()->click();
    net.Deliver();
    EXPECT_TRUE(session->GameRunning());
    EXPECT_FALSE(session->TableWaiting());
    EXPECT_TRUE(seats.isHidden());
    EXPECT_TRUE(guest.GameRunning());
    EXPECT_EQ(guest.Cards().size(), 16);
    EXPECT_EQ(view.status[Field::Scores], QStringLiteral("Skóre hráčů: [0 : 0 : 0]"));
}

// A game the host stops, or gives up for a new one, ends at its guests too, with nothing of its
// cards; a host that ends the table tells only that it leaves.
TEST_F(GameSession_, AGameStoppedAtTheHostEndsAtItsGuests)
{
    struct Stops : TableObserver {
        void GameStopped() override { ++stops; }
        int stops = 0;
    };
    enum class Way { Stop, Abandon, EndTable };
    // The three ways share one session, so each round has to leave it without a table for the next
    // one to open its own.
    for (const Way way : {Way::Stop, Way::Abandon, Way::EndTable}) {
        SCOPED_TRACE(static_cast<int>(way));
        KeptGame players;
        players.players = {{QStringLiteral("Eva"), PlayerRole::Computer, 2},
                           {QStringLiteral("Hráč č.2"), PlayerRole::User, 0}};
        session->ApplyKeptGame(players);
        FakeNetwork net;
        FakeNetwork::Link link = net.NewLink();
        session->HostTable().Accept(std::move(link.hostEnd));
        session->StartGame(Hosted(set, 2, {1}));
        TableGuest guest(std::move(link.guestEnd), env.timers, {QStringLiteral("Vnuk")});
        // Declared after the guest and so destroyed before it, which is why the observer is taken
        // off at the end of the round.
        Stops log;
        guest.SetObserver(&log);
        net.Deliver();
        ASSERT_TRUE(session->BeginTableGame());
        // Gives the computer on seat 0 time to play, so that the game is broken off midway.
        for (int step = 0; step < 50; ++step) {
            Wait(TKarta::AnimationInterval);
            net.Deliver();
        }
        ASSERT_TRUE(guest.GameRunning());
        ASSERT_EQ(guest.Cards().size(), 16);
        switch (way) {
        case Way::Stop: session->StopSession(); break;
        case Way::Abandon: session->AbandonGame(); break;
        case Way::EndTable: session->CloseTable(); break;
        }
        for (int step = 0; step < 20; ++step) {
            Wait(TKarta::AnimationInterval);
            net.Deliver();
        }
        EXPECT_FALSE(guest.GameRunning());
        // Ending the table reaches the guest as the end of its table and not as a stopped game, so
        // the observer stays at 0.
        EXPECT_EQ(log.stops, way == Way::EndTable ? 0 : 1);
        EXPECT_EQ(guest.IsEnded(), way == Way::EndTable);
        // After a stop the guest keeps its seat and name but holds no cards; the table is still
        // open and has to be closed before the next round.
        if (way != Way::EndTable) {
            EXPECT_TRUE(guest.Cards().isEmpty());
            EXPECT_EQ(guest.Players().Items(1)->Name(), QStringLiteral("Vnuk"));
            session->CloseTable();
        }
        guest.SetObserver(nullptr);
        EXPECT_EQ(session->History().Count(), 0);
    }
}

// The seats show each guest's round trip as the host measures it, for screen readers too, and
// keep it up to date without a word.
TEST_F(GameSession_, TheSeatsShowTheRoundTripOfEachGuest)
{
    KeptGame players;
    players.players = {{QStringLiteral("Eva"), PlayerRole::User, 0},
                       {QStringLiteral("Hráč č.2"), PlayerRole::User, 0}};
    session->ApplyKeptGame(players);
    FakeNetwork net;
    // Network and host read the same timer clock, so the delay set here and the round trip
    // measured there agree to the millisecond.
    net.clock = [this] { return env.timers.now(); };
    FakeNetwork::Link link = net.NewLink();
    // 21 ms each way make a round trip of 42 ms.
    net.Delay(link.id, 21);
    session->HostTable().SetClock([this] { return env.timers.now(); });
    session->Host()->Accept(std::move(link.hostEnd));
    session->StartGame(Hosted(set, 2, {1}));
    const TableSeats& seats = *session->Seats();
    const auto row = [&seats](int seat) { return seats.lvMista()->topLevelItem(seat); };
    // An empty cell is a seat played here, a dash is a guest's seat with no measurement yet.
    EXPECT_EQ(row(0)->text(3), QString());
    EXPECT_EQ(row(1)->text(3), QString::fromUtf8("–"));

    TableGuest guest(std::move(link.guestEnd), env.timers, {QStringLiteral("Vnuk")});
    // The greeting, then the welcome with the first ping: the round trip is not known yet.
    for (int step = 0; step < 6; ++step) {
        Wait(7);
        net.Deliver();
    }
    ASSERT_TRUE(guest.Seated());
    EXPECT_EQ(row(1)->text(3), QString::fromUtf8("–"));
    EXPECT_EQ(row(1)->data(1, Qt::AccessibleTextRole).toString(),
              QStringLiteral("Místo 2: Vnuk, host"));
    const qsizetype told = env.announcer.messages.size();
    for (int step = 0; step < 3; ++step) {
        Wait(7);
        net.Deliver();
    }
    EXPECT_EQ(row(1)->text(3), QStringLiteral("42 ms"));
    EXPECT_EQ(row(1)->data(1, Qt::AccessibleTextRole).toString(),
              QStringLiteral("Místo 2: Vnuk, host, odezva 42 ms"));
    EXPECT_EQ(row(0)->text(3), QString());

    net.Delay(link.id, 50);
    // Waits for the next ping, at most one interval away, and its 100 ms trip, with 50 ms to
    // spare. Steps of 1 ms keep the result exact; steps of 7 would deliver a 50 ms delay at 56.
    for (int step = 0; step < TableHost::HeartbeatInterval + 150; ++step) {
        Wait(1);
        net.Deliver();
    }
    EXPECT_EQ(row(1)->text(3), QStringLiteral("100 ms"));
    EXPECT_EQ(row(1)->data(1, Qt::AccessibleTextRole).toString(),
              QStringLiteral("Místo 2: Vnuk, host, odezva 100 ms"));
    EXPECT_EQ(env.announcer.messages.size(), told) << "a round trip is shown, not told";
}

// A guest who leaves before the deal frees its seat for another; ending the table tells the
// guests and plays here alone again, the board's events the session's own once more.
TEST_F(GameSession_, AGuestWhoLeavesBeforeTheDealFreesItsSeatAndEndingTheTableTellsTheGuests)
{
    KeptGame players;
    players.players = {{QStringLiteral("Alfa"), PlayerRole::Computer, 4},
                       {QStringLiteral("Hráč č.2"), PlayerRole::User, 0}};
    session->ApplyKeptGame(players);
    FakeNetwork net;
    FakeNetwork::Link first = net.NewLink();
    FakeNetwork::Link second = net.NewLink();
    session->HostTable().Accept(std::move(first.hostEnd));
    session->Host()->Accept(std::move(second.hostEnd));
    session->StartGame(Hosted(set, 2, {1}));
    const TableSeats& seats = *session->Seats();
    TableGuest grandson(std::move(first.guestEnd), env.timers, {QStringLiteral("Vnuk")});
    net.Deliver();
    ASSERT_TRUE(seats.btnZacit()->isEnabled());
    grandson.Leave();
    net.Deliver();
    EXPECT_EQ(env.announcer.messages.last(),
              QString::fromUtf8("Vnuk odchází od stolu, místo 2 je volné."));
    EXPECT_EQ(SeatRows(seats).last(), QString::fromUtf8("2 volné: host"));
    EXPECT_FALSE(seats.btnZacit()->isEnabled());

    TableGuest aunt(std::move(second.guestEnd), env.timers, {QStringLiteral("Teta")});
    net.Deliver();
    ASSERT_EQ(aunt.Seats(), QList<int>{1});
    EXPECT_EQ(SeatRows(seats).last(), QStringLiteral("2 Teta: host"));

    int closed = 0;
    session->OnTableClosed = [&closed] { ++closed; };
    seats.btnUkoncit()->click();
    net.Deliver();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(session->Host(), nullptr);
    EXPECT_EQ(session->Seats(), nullptr);
    EXPECT_FALSE(session->TableWaiting());
    EXPECT_TRUE(aunt.IsEnded());
    EXPECT_EQ(aunt.EndMessage(),
              QString::fromUtf8("Hostitel odešel od stolu. Rozehraná hra se nezapíše."));
    // The seats view is released through a deferred delete, which no running event loop carries
    // out here, so it is flushed by hand. The reference seats is dead from this point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel.findChild<TableSeats*>(), nullptr);

    // Here alone, a game starts at once and its end is recorded.
    players.players[1].role = PlayerRole::Computer;
    // Both seats are computers now, so the game runs to its end without clicks.
    session->ApplyKeptGame(players);
    session->StartGame({set, 2, 0});
    EXPECT_TRUE(session->GameRunning());
    for (int step = 0; session->GameRunning() && step < 20000; ++step)
        Wait(TKarta::AnimationInterval);
    EXPECT_FALSE(session->GameRunning());
    EXPECT_EQ(session->History().Count(), 1);
    EXPECT_EQ(view.durations.size(), 1);
}

// The host's choice: the computer plays for a guest away for longer than the limit. "Hrát
// znovu" keeps the table and its seats, the guest's too while it is only away, and deals at
// once; the guest back takes its seat again.
TEST_F(GameSession_, TheComputerPlaysForAnAwayGuestAsTheHostChoseAndPlayingAgainKeepsTheSeats)
{
    KeptGame players;
    players.players = {{QStringLiteral("Alfa"), PlayerRole::Computer, 4},
                       {QStringLiteral("Hráč č.2"), PlayerRole::User, 0}};
    session->ApplyKeptGame(players);
    FakeNetwork net;
    FakeNetwork::Link link = net.NewLink();
    session->HostTable().Accept(std::move(link.hostEnd));
    session->StartGame(Hosted(set, 2, {1}));
    TableSeats& seats = *session->Seats();
    seats.chkPrevzit()->setChecked(true);
    // Index 3 is level 4, the level checked on the board after the takeover.
    seats.cbUrovenPrevzeti()->setCurrentIndex(3);
    TableGuest guest(std::move(link.guestEnd), env.timers, {QStringLiteral("Vnuk")});
    net.Deliver();
    ASSERT_TRUE(session->BeginTableGame());
    // Silences the link without closing it, so the host sees a guest that is away, not one that
    // has left.
    net.Mute(link.id, true);
    int games = 0;
    // The first question gives 1 < 2 and plays again, the second gives 2 < 2 and ends there.
    view.answer = [&games](const QStringList&) { return ++games < 2; };
    for (int step = 0; games < 2 && step < 40000; ++step) {
        Wait(TKarta::AnimationInterval);
        net.Deliver();
    }
    ASSERT_EQ(games, 2) << "both games played to their end";
    EXPECT_TRUE(env.announcer.messages.contains(QString::fromUtf8("Vnuk na místě 2 je pryč.")));
    EXPECT_TRUE(env.announcer.messages.contains(
        QString::fromUtf8("Za hráče na místě 2, Vnuk, hraje počítač.")));
    EXPECT_TRUE(session->Host()->HandedToComputer(1));
    EXPECT_EQ(session->Board().Players().Items(1)->Level(), 4);
    EXPECT_FALSE(session->TableWaiting()) << "played again at once, the seat still the guest's";
    EXPECT_EQ(session->History().Count(), 2);
    // The result stands under the guest's name although the computer played its seat.
    EXPECT_EQ(session->History().Items(0)->Players.Items(1)->Name(), QStringLiteral("Vnuk"));

    net.Mute(link.id, false);
    // One interval brings the guest's next heartbeat, and hearing from it is enough for the host
    // to hand the seat back.
    Wait(TableGuest::HeartbeatInterval);
    net.Deliver();
    EXPECT_FALSE(session->Host()->HandedToComputer(1));
    EXPECT_EQ(env.announcer.messages.last(), QString::fromUtf8("Vnuk je zpět na místě 2."));
    EXPECT_EQ(session->Board().Players().Items(1)->Role(), PlayerRole::User);
}

// A table's seats for other machines are not kept: the setup file of a hosted game is the one
// of the same game played here, its guest a person here.
TEST_F(GameSession_, AHostedGameKeepsTheSetupFileOfTheSameGamePlayedHere)
{
    const QString file = data.filePath(QStringLiteral("kartix.conf"));
    const SetupStore kept(file);
    session = std::make_unique<GameSession>(env.platform, kept, panel, view);
    KeptGame players;
    players.players = {{QStringLiteral("Eva"), PlayerRole::User, 0},
                       {QStringLiteral("Hráč č.2"), PlayerRole::User, 1}};
    session->ApplyKeptGame(players);
    FakeNetwork net;
    FakeNetwork::Link link = net.NewLink();
    session->HostTable().Accept(std::move(link.hostEnd));
    session->StartGame(Hosted(set, 2, {1}));
    TableGuest guest(std::move(link.guestEnd), env.timers, {QStringLiteral("Vnuk")});
    net.Deliver();
    ASSERT_TRUE(session->BeginTableGame());
    QFile hosted(file);
    ASSERT_TRUE(hosted.open(QIODevice::ReadOnly));
    const QByteArray hostedBytes = hosted.readAll();
    hosted.close();
    session->CloseTable();
    // Removed so that the second game has to write the file anew and the comparison cannot meet
    // leftovers.
    ASSERT_TRUE(QFile::remove(file));

    // The hosted game's seat carried the guest's name, so the local player takes the same one.
    players.players[1].name = QStringLiteral("Vnuk");
    session->ApplyKeptGame(players);
    session->StartGame({set, 2, 0});
    QFile alone(file);
    ASSERT_TRUE(alone.open(QIODevice::ReadOnly));
    EXPECT_EQ(hostedBytes, alone.readAll());
    // The store is a local of this test and is gone before TearDown, so the session built on it
    // goes here.
    session.reset();
}

// A hosted game names its set to the guests with the digest of its pictures, and tells them
// of its pause at once.
TEST_F(GameSession_, AHostedTableTellsItsSetAndItsPause)
{
    FakeNetwork net;
    FakeNetwork::Link link = net.NewLink();
    session->HostTable().Accept(std::move(link.hostEnd));
    session->StartGame(Hosted(set, 2, {1}));
    TableGuest guest(std::move(link.guestEnd), env.timers, {QStringLiteral("Vnuk")});
    net.Deliver();
    ASSERT_TRUE(session->BeginTableGame());
    net.Deliver();
    EXPECT_EQ(guest.SetFolderName(), QDir(set.folder).dirName());
    EXPECT_EQ(guest.SetName(), set.name);
    EXPECT_EQ(guest.SetDigest(), SetDigest(set.folder));
    // Two empty digests would also be equal, so the value itself is checked.
    EXPECT_FALSE(guest.SetDigest().isEmpty());
    session->Pause();
    net.Deliver();
    EXPECT_TRUE(guest.HostPaused());
    session->Resume();
    net.Deliver();
    EXPECT_FALSE(guest.HostPaused());
    // No delivery comes between the pause and the stop, so the guest receives both together and
    // has to end up unpaused.
    session->Pause();
    session->StopSession();
    net.Deliver();
    EXPECT_FALSE(guest.HostPaused()) << "a stop ends the pause";
}
