// SPDX-License-Identifier: MIT
#include "GuestBoard.h"
#include "GameSession.h"
#include "GameSessionView.h"
#include "GuestPictures.h"
#include "board/BoardNews.h"
#include "board/BoardView.h"
#include "board/PauseCover.h"
#include "board/TPanel.h"
#include "cards/CardView.h"
#include "core/RegionalFormats.h"
#include "net/NetTable.h"
#include "players/IntList.h"
#include "services/Sounds.h"
#include "sets/PictureSet.h"
#include "sets/SetDigest.h"
#include "support/AccessibleEventLog.h"
#include "support/BoardFixture.h"
#include "support/CardQueries.h"
#include "support/Fakes.h"
#include "support/RecordingSounds.h"
#include "support/SetIni.h"
#include "wire/Wire.h"

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using Field = GameSessionView::StatusField;

constexpr qint64 GameLimit = 2LL * 3600 * 1000;

class StatusView : public GameSessionView {
public:
    void ShowStatus(StatusField field, const QString& text) override { status[field] = text; }
    void EnableGameMenus(bool) override {}
    bool PlayAgain(const QString&, const QStringList&) override { return false; }
    QWidget* MessageParent() override { return nullptr; }
    void ShowPictureProgress(int, int) override {}
    void HidePictureProgress() override {}

    std::map<StatusField, QString> status;
};

// The computer at the host and a person at a guest, whose board is on a shown panel.
class GuestBoard_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.resize(602, 610);
        panel.show();
        screen = std::make_unique<GuestBoard>(guest, table.timers, panel, status, announcer, sounds,
                                              formats);
    }
    void TearDown() override { screen.reset(); }

    TKarta& Mirrored(int index) const { return *screen->Mirror().Cards().Items(index); }
    CardView& ViewOf(int index) const { return *screen->View().CardAt(index); }
    // What the guest's screen may show of each card: a face only while it is face up there,
    // and then the host's.
    void ExpectOnlyShownFaces()
    {
        for (int i = 0; i < screen->Mirror().Cards().Count(); ++i) {
            const TKarta& card = Mirrored(i);
            const TKarta& hosts = *table.board.Cards().Items(i);
            if (card.Side() != CardSide::FaceUp && !card.IsFlipping()) {
                ASSERT_EQ(card.PairId(), 0) << "card " << i;
                ASSERT_EQ(card.FaceName(), QString()) << "card " << i;
                ASSERT_TRUE(ViewOf(i).FacePicture().IsNull()) << "card " << i;
                ASSERT_EQ(ViewOf(i).Image()->Picture().WordShown(), QString()) << "card " << i;
            }
            if (card.Side() == CardSide::FaceUp) {
                ASSERT_EQ(card.PairId(), hosts.PairId()) << "card " << i;
                ASSERT_EQ(card.FaceName(), hosts.FaceName()) << "card " << i;
                ASSERT_EQ(ViewOf(i).FacePicture().WordShown(), hosts.FaceName()) << "card " << i;
                ASSERT_EQ(ViewOf(i).Image()->Picture().WordShown(), hosts.FaceName())
                    << "card " << i;
                ASSERT_FALSE(hosts.FaceName().isEmpty());
            }
        }
    }
    // A face-down card that is not turning, as the guest knows the table.
    int FreeCard() const
    {
        for (int i = 0; i < guest.Cards().size(); ++i) {
            if (guest.Cards()[i].side == CardSide::FaceDown && !guest.Cards()[i].turning)
                return i;
        }
        return -1;
    }
    void WaitForGuestTurn()
    {
        while (table.timers.now() < GameLimit && !table.over && guest.CurrentPlayerIndex() != 1)
            table.Run(TKarta::AnimationInterval);
    }

    NetTable table{{QString(), QStringLiteral("Vnuk")}, 0, 7};
    TableGuest& guest = table.Join({QStringLiteral("Vnuk")});
    TPanel panel;
    StatusView status;
    RecordingAnnouncer announcer;
    RecordingSounds sounds{table.timers};
    RegionalFormats formats{QStringLiteral("%d.%m.%Y"), QStringLiteral("%H:%M:%S")};
    std::unique_ptr<GuestBoard> screen;
};

} // namespace

// A whole game played by clicks on the guest's screen: its cards show a face only while the
// host's card is face up, its status bar follows the game, and it ends with the host's
// ranking and every card face up.
TEST_F(GuestBoard_, AWholeGameShowsOnlyFacesTheHostShows)
{
    QStringList ranking;
    screen->OnGameOver = [&ranking](const QStringList& lines) { ranking = lines; };
    table.host.NewGame();
    table.Run(TKarta::AnimationInterval);
    ASSERT_EQ(screen->Mirror().Cards().Count(), 16);
    EXPECT_EQ(status.status[Field::CardsLeft], QStringLiteral("Zbývá karet: 16"));
    int clicks = 0;
    bool sawGuestTurn = false;
    while (!table.over && table.timers.now() < GameLimit) {
        if (guest.CurrentPlayerIndex() == 1 && table.timers.now() % 300 == 0) {
            sawGuestTurn = sawGuestTurn || status.status[Field::ActivePlayer] ==
                                               QStringLiteral("Aktivní hráč: 2 - Vnuk (Uživatel)");
            const int card = FreeCard();
            if (card >= 0) {
                QTest::mouseClick(ViewOf(card).Image(), Qt::LeftButton);
                ++clicks;
            }
        }
        table.Run(TKarta::AnimationInterval);
        ExpectOnlyShownFaces();
        if (HasFatalFailure())
            return;
    }
    table.Run(1000);
    ASSERT_TRUE(table.over);
    EXPECT_GT(table.remoteReveals, 0);
    EXPECT_GT(clicks, 0);
    EXPECT_TRUE(sawGuestTurn);
    EXPECT_EQ(table.host.Strikes(1), 0);
    EXPECT_EQ(ranking, table.board.Players().RankingLines());
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Mirrored(i).Side(), CardSide::FaceUp) << "card " << i;
    ExpectOnlyShownFaces();
    const QString scores = QStringLiteral("Skóre hráčů: [%1 : %2]")
                               .arg(table.board.Players().Items(0)->Score())
                               .arg(table.board.Players().Items(1)->Score());
    EXPECT_EQ(status.status[Field::Scores], scores);
    EXPECT_EQ(status.status[Field::CardsLeft], QStringLiteral("Zbývá karet: --"));
    EXPECT_EQ(status.status[Field::ActivePlayer], QStringLiteral("Aktivní hráč: --"));
}

// A card whose face is late waits at its narrowest step, face down, and turns to the host's
// face when it comes.
TEST_F(GuestBoard_, ACardWaitsNarrowForItsFace)
{
    table.host.NewGame();
    WaitForGuestTurn();
    ASSERT_EQ(guest.CurrentPlayerIndex(), 1);
    const int card = FreeCard();
    QTest::mouseClick(ViewOf(card).Image(), Qt::LeftButton);
    table.net.Deliver();
    ASSERT_TRUE(Mirrored(card).IsFlipping());
    // The host's card turns and its face is on the way, not yet here.
    table.timers.advance(20 * TKarta::AnimationInterval);
    EXPECT_EQ(table.board.Cards().Items(card)->Side(), CardSide::FaceUp);
    EXPECT_EQ(Mirrored(card).Side(), CardSide::FaceDown);
    EXPECT_EQ(ViewOf(card).Width(), 0);
    EXPECT_TRUE(Mirrored(card).IsFlipping());
    ExpectOnlyShownFaces();

    table.net.Deliver();
    EXPECT_EQ(Mirrored(card).Side(), CardSide::FaceUp);
    table.timers.advance(7 * TKarta::AnimationInterval);
    EXPECT_FALSE(Mirrored(card).IsFlipping());
    EXPECT_EQ(ViewOf(card).Width(), ViewOf(card).FullWidth());
    EXPECT_GT(ViewOf(card).Width(), 0);
    ExpectOnlyShownFaces();
}

// A card that the host turned face down at once is still turning back here when the next
// player turns it again: the new flip turns it at its whole width.
TEST_F(GuestBoard_, ACardTurnedAgainWhileTurningBackKeepsItsWidth)
{
    table.host.NewGame();
    WaitForGuestTurn();
    ASSERT_EQ(guest.CurrentPlayerIndex(), 1);
    int card = -1;
    for (int i = 0; i < 16 && card < 0; ++i) {
        if (Mirrored(i).IsFlipping() && guest.Cards()[i].side == CardSide::FaceDown)
            card = i;
    }
    ASSERT_GE(card, 0) << "the computer's miss turns back here";
    table.Run(3 * TKarta::AnimationInterval);
    ASSERT_TRUE(Mirrored(card).IsFlipping());
    ASSERT_LT(ViewOf(card).Width(), screen->View().CardWidth());
    ASSERT_TRUE(guest.RevealCard(1, card));
    table.Run(1000);
    EXPECT_EQ(Mirrored(card).Side(), CardSide::FaceUp);
    EXPECT_FALSE(Mirrored(card).IsFlipping());
    EXPECT_EQ(ViewOf(card).FullWidth(), screen->View().CardWidth());
    EXPECT_EQ(ViewOf(card).Width(), screen->View().CardWidth());
}

// Clicks and keys reach the host only on this machine's turn.
TEST_F(GuestBoard_, OnlyThisMachinesTurnSendsMoves)
{
    table.host.NewGame();
    table.Run(TKarta::AnimationInterval);
    ASSERT_EQ(guest.CurrentPlayerIndex(), 0);
    QTest::mouseClick(ViewOf(0).Image(), Qt::LeftButton);
    screen->Focus().SetFocusIndex(1);
    QTest::keyClick(&panel, Qt::Key_Space);
    table.net.Deliver();
    EXPECT_EQ(table.remoteReveals, 0);
    EXPECT_EQ(table.host.Strikes(1), 0);

    WaitForGuestTurn();
    ASSERT_EQ(guest.CurrentPlayerIndex(), 1);
    const int card = FreeCard();
    screen->Focus().SetFocusIndex(card);
    QTest::keyClick(&panel, Qt::Key_Space);
    table.net.Deliver();
    EXPECT_EQ(table.remoteReveals, 1);
    EXPECT_TRUE(table.board.Cards().Items(card)->IsFlipping());
}

// The host going away ends the game here with its message and no ranking to record.
TEST_F(GuestBoard_, TheHostLeavingEndsTheGameUnrecorded)
{
    bool over = false;
    QString ended;
    screen->OnGameOver = [&over](const QStringList&) { over = true; };
    screen->OnEnded = [&ended](const QString& message) { ended = message; };
    table.host.NewGame();
    table.Run(10 * TKarta::AnimationInterval);
    table.host.Close();
    table.Run(TKarta::AnimationInterval);
    EXPECT_FALSE(over);
    EXPECT_FALSE(ended.isEmpty());
    EXPECT_EQ(status.status[Field::ActivePlayer], QStringLiteral("Aktivní hráč: --"));
}

// A game the host stops ends here too, without a ranking: the guest's table waits for the next
// deal as before the first, and a screen reader hears why.
TEST_F(GuestBoard_, AGameTheHostStopsEndsUnrecordedAndTheTableWaits)
{
    bool over = false;
    QString ended;
    screen->OnGameOver = [&over](const QStringList&) { over = true; };
    screen->OnEnded = [&ended](const QString& message) { ended = message; };
    table.host.NewGame();
    table.Run(20 * TKarta::AnimationInterval);
    ASSERT_EQ(screen->Mirror().Cards().Count(), 16);
    table.board.StopGame();
    table.host.GameStopped();
    table.Run(TKarta::AnimationInterval);
    EXPECT_FALSE(over);
    EXPECT_EQ(ended, QString());
    EXPECT_FALSE(guest.GameRunning());
    EXPECT_EQ(screen->Mirror().Cards().Count(), 0);
    EXPECT_TRUE(panel.Hint().startsWith(QString::fromUtf8("Stůl čeká na začátek hry.")));
    EXPECT_EQ(status.status[Field::ActivePlayer], QStringLiteral("Aktivní hráč: --"));
    EXPECT_EQ(announcer.messages.last(), QString::fromUtf8("Hostitel hru přerušil."));

    // Said once: the table sent again before the next deal is no news.
    const qsizetype told = announcer.messages.size();
    table.host.SendTable();
    table.Run(TKarta::AnimationInterval);
    EXPECT_EQ(announcer.messages.size(), told);
    table.host.NewGame();
    table.Run(TKarta::AnimationInterval);
    EXPECT_EQ(screen->Mirror().Cards().Count(), 16);
    EXPECT_TRUE(panel.Hint().isEmpty());
    EXPECT_EQ(table.faults, QStringList());
}

// A screen reader at the guest hears each card once its face is shown, with who turned it
// when that was a player elsewhere, and never a face before it is shown.
TEST_F(GuestBoard_, CardsTurnedElsewhereAreToldWithWhoTurnedThem)
{
    table.host.NewGame();
    table.Run(TKarta::AnimationInterval);
    ASSERT_EQ(guest.CurrentPlayerIndex(), 0);
    QSet<QString> faces;
    for (int i = 0; i < 16; ++i)
        faces.insert(table.board.Cards().Items(i)->FaceName());
    QSet<QString> shown;
    int shownCards = 0;
    while (guest.CurrentPlayerIndex() == 0 && table.timers.now() < GameLimit) {
        table.Run(TKarta::AnimationInterval);
        int faceUp = 0;
        for (const PublicCard& card : guest.Cards()) {
            if (card.side == CardSide::FaceUp) {
                ++faceUp;
                shown.insert(card.faceName);
            }
        }
        shownCards = std::max(shownCards, faceUp);
        for (const QString& message : announcer.messages) {
            for (const QString& face : faces)
                ASSERT_TRUE(shown.contains(face) || !message.contains(face + u','))
                    << message.toStdString();
        }
    }
    ASSERT_GE(shownCards, 2);
    // The computer's cards, each told as what it shows and where it lies.
    int toldCards = 0;
    for (int i = 0; i < 16; ++i) {
        const QString news = QStringLiteral("Počítač otáčí: %1, řádek %2, sloupec %3.")
                                 .arg(table.board.Cards().Items(i)->FaceName())
                                 .arg(i / 4 + 1)
                                 .arg(i % 4 + 1);
        toldCards += announcer.messages.contains(news) ? 1 : 0;
    }
    EXPECT_GE(toldCards, 2) << announcer.messages.join(u'|').toStdString();
    EXPECT_TRUE(announcer.messages.contains(QStringLiteral("Na tahu: Vnuk.")));

    const int card = FreeCard();
    QTest::mouseClick(ViewOf(card).Image(), Qt::LeftButton);
    table.Run(20 * TKarta::AnimationInterval);
    EXPECT_EQ(announcer.messages.last(), QStringLiteral("%1, řádek %2, sloupec %3.")
                                             .arg(table.board.Cards().Items(card)->FaceName())
                                             .arg(card / 4 + 1)
                                             .arg(card % 4 + 1));
}

// A screen reader at the guest follows the marked card: the deal puts it on the first card,
// an arrow moves it on, as on the host's board.
TEST_F(GuestBoard_, TheMarkedCardIsTheScreenReadersFocus)
{
    AccessibleEventLog log;
    QApplication::setActiveWindow(&panel);
    panel.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(panel.hasFocus());
    table.host.NewGame();
    table.Run(TKarta::AnimationInterval);
    ASSERT_EQ(guest.Cards().size(), 16);
    EXPECT_EQ(log.Count(ViewOf(0).Image(), QAccessible::Focus), 1);
    QTest::keyClick(&panel, Qt::Key_Right);
    EXPECT_EQ(log.Count(ViewOf(1).Image(), QAccessible::Focus), 1);
    EXPECT_EQ(log.Count(ViewOf(0).Image(), QAccessible::Focus), 1);
}

// Whose turn it is, in the words the host's board says it: a listener at either machine (and
// what follows the news by ear) hears one sentence for one event.
TEST_F(GuestBoard_, TurnsAreToldInTheHostsWords)
{
    table.host.NewGame();
    WaitForGuestTurn();
    ASSERT_EQ(guest.CurrentPlayerIndex(), 1);
    EXPECT_TRUE(announcer.messages.contains(QStringLiteral("Na tahu: Vnuk.")))
        << announcer.messages.join(u'|').toStdString();
    // The deal is told once, as the host tells it: the players and who begins.
    const QStringList starts = announcer.messages.filter(QStringLiteral("Nová hra"));
    ASSERT_EQ(starts.size(), 1) << announcer.messages.join(u'|').toStdString();
    EXPECT_EQ(starts[0], QStringLiteral("Nová hra, 4 x 4, hráči: Počítač, počítač; Vnuk. Začíná "
                                        "Počítač."));
    // Two cards of different faces end the guest's turn with a miss.
    const int first = FreeCard();
    int second = -1;
    for (int i = 0; i < table.board.Cards().Count() && second < 0; ++i) {
        if (i != first && guest.Cards()[i].side == CardSide::FaceDown &&
            table.board.Cards().Items(i)->PairId() != table.board.Cards().Items(first)->PairId())
            second = i;
    }
    ASSERT_GE(second, 0);
    for (int card : {first, second}) {
        QTest::mouseClick(ViewOf(card).Image(), Qt::LeftButton);
        table.Run(20 * TKarta::AnimationInterval);
    }
    while (table.timers.now() < GameLimit && guest.CurrentPlayerIndex() != 0)
        table.Run(TKarta::AnimationInterval);
    EXPECT_EQ(announcer.messages.filter(QStringLiteral("Na tahu")).last(),
              QStringLiteral("Na tahu: Počítač, počítač."));
}

namespace {

// What the host tells of its set, and whether the guest then has the pictures.
struct SetCase {
    const char* what;
    QString folder;
    bool sameFiles;
    bool pictures;
};

const SetCase setCases[] = {
    {"the same set here", QStringLiteral("zvirata"), true, true},
    {"a set of that name whose pictures differ", QStringLiteral("zvirata"), false, false},
    {"a set this machine does not have", QStringLiteral("ovoce"), true, false},
    {"a host that names no set", QString(), true, false},
};

class GuestBoardSets : public GuestBoard_, public testing::WithParamInterface<SetCase> {};

INSTANTIATE_TEST_SUITE_P(GuestBoard, GuestBoardSets, testing::ValuesIn(setCases));

// The colour of the middle of a picture as the card draws it.
QColor Middle(const CardPicture& picture)
{
    return picture.Scaled(QSize(8, 8), 1.0).toImage().pixelColor(4, 4);
}

} // namespace

// With a copy of the host's set the guest shows its pictures, and only while the host's card
// is face up; without one, or with a copy that differs, the words as before.
TEST_P(GuestBoardSets, PicturesOfTheSameSetShowOnlyFaceUp)
{
    const SetCase& set = GetParam();
    QTemporaryDir dir;
    const QString mine = dir.filePath(QStringLiteral("zvirata"));
    ASSERT_TRUE(QDir().mkpath(mine));
    WriteTestPictureSet(mine);
    WriteSetIni(mine, SetIni(QString::fromUtf8("Zvířátka")));
    QByteArray digest = SetDigest(mine);
    ASSERT_EQ(digest.size(), Wire::SetDigestSize);
    if (!set.sameFiles)
        digest[0] = static_cast<char>(digest[0] ^ 1);
    TIntList folders;
    folders.Add(mine);
    GuestPictures pictures(folders, status);
    screen->SetPictures(&pictures);
    table.host.SetPictureSet(set.folder, QString::fromUtf8("Zvířátka"), digest);
    table.host.NewGame();
    table.Run(TKarta::AnimationInterval);
    ASSERT_EQ(screen->Pictures() != nullptr, set.pictures) << set.what;
    EXPECT_EQ(ViewOf(0).BackPicture().SourceSize(), set.pictures ? QSize(8, 8) : QSize(64, 64));

    int facesSeen = 0;
    while (table.timers.now() < 60000 && !table.over) {
        table.Run(TKarta::AnimationInterval);
        for (int i = 0; i < 16; ++i) {
            const TKarta& card = Mirrored(i);
            const CardPicture& face = ViewOf(i).FacePicture();
            if (card.Side() != CardSide::FaceUp && !card.IsFlipping()) {
                ASSERT_TRUE(face.IsNull()) << "card " << i;
                continue;
            }
            if (card.Side() != CardSide::FaceUp)
                continue;
            const int pairId = table.board.Cards().Items(i)->PairId();
            if (set.pictures) {
                ASSERT_EQ(face.WordShown(), QString()) << "card " << i;
                ASSERT_EQ(Middle(face), Middle(screen->Pictures()->Items(pairId)));
                ASSERT_EQ(face.SourceSize(), QSize(8, 8));
            } else {
                ASSERT_EQ(face.WordShown(), table.board.Cards().Items(i)->FaceName());
            }
            ++facesSeen;
        }
    }
    EXPECT_GT(facesSeen, 0);
}

// The clock panel runs from the host's deal, stands while the host pauses, when the cards go
// under the cover and a screen reader hears of the pause, and goes on with the host.
TEST_F(GuestBoard_, TheClockRunsWithTheHostsAndStandsInItsPause)
{
    table.host.NewGame();
    table.Run(3100);
    const auto clockText = [this] {
        return GameSession::GameTimeText(formats.DurationToText(
            static_cast<double>(guest.GameClockMs()) / (24.0 * 60 * 60 * 1000)));
    };
    EXPECT_EQ(status.status[Field::GameTime], clockText());
    EXPECT_GE(guest.GameClockMs(), 2500);
    const QString running = status.status[Field::GameTime];
    table.Run(2000);
    EXPECT_NE(status.status[Field::GameTime], running);

    table.board.Pause();
    table.host.PauseChanged();
    table.Run(TKarta::AnimationInterval);
    const auto* cover = panel.findChild<PauseCover*>();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isVisible());
    EXPECT_FALSE(ViewOf(0).Image()->isVisible());
    EXPECT_EQ(announcer.messages.last(), QStringLiteral("Pauza"));
    const QString paused = status.status[Field::GameTime];
    table.Run(5000);
    EXPECT_EQ(status.status[Field::GameTime], paused);
    QTest::mouseClick(const_cast<PauseCover*>(cover), Qt::LeftButton);
    EXPECT_TRUE(cover->isVisible()) << "only the host goes on";
    screen->RepeatLastTurn();
    EXPECT_EQ(announcer.replies.last(), QStringLiteral("Pauza")) << "no face during a pause";

    table.board.Resume();
    table.host.PauseChanged();
    table.Run(2000);
    EXPECT_FALSE(cover->isVisible());
    EXPECT_TRUE(ViewOf(0).Image()->isVisible());
    EXPECT_TRUE(announcer.messages.contains(QStringLiteral("Hra pokračuje")));
    EXPECT_NE(status.status[Field::GameTime], paused);
}

// The hint is this machine's player's on its turn, and a miss that waits for the next click
// or key ends with this machine's key.
TEST_F(GuestBoard_, TheHintAndTheEndOfAMissComeFromTheGuestsPlayer)
{
    table.board.SetMissLook(THraciPlocha::MissLook::UntilInput);
    table.host.NewGame();
    table.Run(TKarta::AnimationInterval);
    ASSERT_EQ(guest.CurrentPlayerIndex(), 0);
    screen->RandomHint();
    table.net.Deliver();
    EXPECT_FALSE(table.board.HintActive());
    EXPECT_EQ(announcer.replies.last(), QStringLiteral("Nápovědu teď nelze použít."));

    WaitForGuestTurn();
    ASSERT_EQ(guest.CurrentPlayerIndex(), 1);
    screen->RandomHint();
    table.net.Deliver();
    EXPECT_TRUE(table.board.HintActive());
    EXPECT_EQ(table.host.Strikes(1), 0);
    while (table.board.HintActive() && table.timers.now() < GameLimit)
        table.Run(TKarta::AnimationInterval);
    table.Run(TKarta::AnimationInterval);
    ASSERT_EQ(guest.CurrentPlayerIndex(), 1);

    const int first = AvailableCard(table.board.Cards());
    QTest::mouseClick(ViewOf(first).Image(), Qt::LeftButton);
    table.Run(TKarta::AnimationInterval);
    QTest::mouseClick(ViewOf(NonPartnerOf(table.board.Cards(), first)).Image(), Qt::LeftButton);
    table.Run(3000);
    ASSERT_TRUE(table.board.MissWaiting());
    ASSERT_TRUE(guest.MissWaiting());
    QTest::keyClick(&panel, Qt::Key_A);
    table.Run(1000);
    EXPECT_FALSE(table.board.MissWaiting());
    EXPECT_EQ(table.board.CurrentPlayerIndex(), 0);
    EXPECT_EQ(table.host.Strikes(1), 0);
}

// A miss, the end with its ranking, the state and the last turn are told here as at the
// host, and the sounds of the guest's events play.
TEST_F(GuestBoard_, MissesAndTheEndAreToldAndHeard)
{
    QStringList ranking;
    screen->OnGameOver = [&ranking](const QStringList& lines) { ranking = lines; };
    table.host.NewGame();
    table.Run(TKarta::AnimationInterval);
    screen->RepeatLastTurn();
    EXPECT_EQ(announcer.replies.last(), QStringLiteral("Zatím nikdo netáhl."));
    while (table.timers.now() < GameLimit &&
           !announcer.messages.contains(QStringLiteral("Neshoda.")))
        table.Run(TKarta::AnimationInterval);
    ASSERT_TRUE(announcer.messages.contains(QStringLiteral("Neshoda.")));
    screen->RepeatLastTurn();
    EXPECT_TRUE(announcer.replies.last().startsWith(QStringLiteral("Počítač: ")))
        << announcer.replies.last().toStdString();
    EXPECT_TRUE(announcer.replies.last().endsWith(QStringLiteral(" Neshoda.")));
    screen->SpeakStatus();
    EXPECT_TRUE(announcer.replies.last().startsWith(QStringLiteral("Na tahu: ")))
        << announcer.replies.last().toStdString();
    EXPECT_TRUE(announcer.replies.last().contains(
        QStringLiteral("Zbývá karet: %1.").arg(guest.FaceDownCount())));

    while (!table.over && table.timers.now() < GameLimit) {
        if (guest.CurrentPlayerIndex() == 1 && table.timers.now() % 300 == 0 && FreeCard() >= 0)
            QTest::mouseClick(ViewOf(FreeCard()).Image(), Qt::LeftButton);
        table.Run(TKarta::AnimationInterval);
    }
    table.Run(1000);
    ASSERT_EQ(ranking, table.board.Players().RankingLines());
    EXPECT_EQ(announcer.messages.last(), BoardNews::ResultNews(ranking, screen->ElapsedTime()));
    EXPECT_TRUE(announcer.messages.last().startsWith(QStringLiteral("Konec hry.")));
    screen->SpeakStatus();
    EXPECT_EQ(announcer.replies.last(), QStringLiteral("Hra neběží."));

    const auto count = [this](Sound sound) {
        return std::count_if(sounds.played.begin(), sounds.played.end(),
                             [sound](const auto& played) { return played.sound == sound; });
    };
    EXPECT_GE(count(Sound::CardTurn), 16);
    EXPECT_GE(count(Sound::PairMissed), 1);
    EXPECT_EQ(count(Sound::PairFound), 7) << "the last pair's tune is the end's";
    EXPECT_GE(count(Sound::PlayerChange), 1);
    const bool computerWon =
        table.board.Players().Items(0)->Score() > table.board.Players().Items(1)->Score();
    EXPECT_EQ(sounds.played.back().sound, computerWon ? Sound::ComputerWon : Sound::GameWon);
}
