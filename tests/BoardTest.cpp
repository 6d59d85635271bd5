// SPDX-License-Identifier: MIT
#include "cards/CardImage.h"
#include "core/KartixError.h"
#include "support/BoardFixture.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QWidget>

#include <map>
#include <string>

namespace {

// Plays a memory-card game by clicks on a clock that moves by hand, then compares the board's
// state and events with what the rules demand. ErrorOf turns a raised KartixError into its
// message, so refusals can be checked by text. In the fixture, Listen binds the board's handlers
// to one log string, and PlayPair and PlayMiss click two cards and let their flips end. A test
// then reads the log, the scores, the sides and the timers. A missed pair or a hint needs a
// further advance of FlipBackInterval after Finish before its cards turn back.
QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const KartixError& error) {
        return error.Message();
    }
    return {};
}

// One event in the log: its letter and the card or player indices it names, as "P3,7 ".
std::string Event(char kind, std::initializer_list<int> indices)
{
    std::string text(1, kind);
    for (int index : indices) {
        // The text holds just the letter until the first index is added, so no comma is written at
        // size 1: "P", then "P3", then "P3,7".
        if (text.size() > 1)
            text += ',';
        text += std::to_string(index);
    }
    // The closing space keeps joined events apart, as in "R5 R9 ", and makes an event with one
    // single-digit index exactly three characters long.
    text += ' ';
    return text;
}

class Board : public BoardFixture {
protected:
    // Records the board's events in order.
    void Listen()
    {
        // Each assignment replaces the handler bound before, so a test that wants its own handler
        // for one event must bind it after calling Listen.
        board->OnCardRevealed = [this](TKarta& c) { log += Event('R', {Index(c)}); };
        board->OnPairFound = [this](TKarta& a, TKarta& b) {
            log += Event('P', {Index(a), Index(b)});
        };
        board->OnPairMissed = [this](TKarta& a, TKarta& b) {
            log += Event('M', {Index(a), Index(b)});
        };
        board->OnPlayerChange = [this](THrac& p) { log += Event('T', {p.Index()}); };
        board->OnGameOver = [this](THraciPlocha&) { log += "G "; };
    }
    // Looks the card up by address, so the log holds places in the deal and not pair numbers.
    int Index(TKarta& card) { return board->Cards().IndexOf(&card); }
    // Plays a found pair by clicks and lets both flips end.
    void PlayPair(int index)
    {
        const int partner = Partner(index);
        // No time passes between the two clicks, so the second card is revealed while the first is
        // still turning.
        Click(index);
        Click(partner);
        Finish();
    }
    // Leaves both cards face up and the turn where it was: Finish ends the flips, and the caller
    // must still advance FlipBackInterval to have the cards turned back and the turn passed.
    void PlayMiss(int index)
    {
        Click(index);
        Click(NonPartner(index));
        Finish();
    }
    int FaceDownCard() { return AvailableCard(board->Cards()); }

    // Grows through the whole test; a test that cares about later events alone clears it first.
    std::string log;
};

} // namespace

TEST_F(Board, OwnerMustBeAPanel)
{
    QWidget plain;
    // The view is built inside the lambda so that the exception from its constructor reaches
    // ErrorOf. A plain QWidget and a null owner end in the same message.
    EXPECT_EQ(ErrorOf([&] { BoardView plainView(*board, &plain); }),
              QStringLiteral("Vlastnik plochy musí být TPanel!"));
    EXPECT_EQ(ErrorOf([&] { BoardView noView(*board, nullptr); }),
              QStringLiteral("Vlastnik plochy musí být TPanel!"));
}

TEST_F(Board, InvalidSettingsRaiseAndChangeNothing)
{
    // Valid settings come first, so that a refused call which still changed something would show.
    // Size 1 stands for 6 cards a side, next to 4 for size 0 and 8 for size 2; the refused sizes 3
    // and -1 lie just outside these.
    board->SetPlayerCount(2);
    board->SetBoardSize(1);
    for (int count : {0, 5})
        EXPECT_EQ(ErrorOf([&] { board->SetPlayerCount(count); }),
                  QStringLiteral("Špatný počet hráčů"));
    for (int size : {3, -1})
        EXPECT_EQ(ErrorOf([&] { board->SetBoardSize(size); }),
                  QStringLiteral("Chybná velikost hracího pole"));
    // The count can be read from the board and from its player list, and the refusals must leave
    // both at 2.
    EXPECT_EQ(board->PlayerCount(), 2);
    EXPECT_EQ(board->Players().Count(), 2);
    EXPECT_EQ(board->Dimension(), 6);
    board->SetBoardSize(2);
    EXPECT_EQ(board->Dimension(), 8);
    // No NewGame call stands between the size change and this read, so the view's gap must not
    // wait for a deal.
    EXPECT_EQ(view->Gap(), 4);
}

TEST_F(Board, NewGameChecksThePictureSetBeforeThePlayers)
{
    TPanel otherPanel;
    // This board starts with neither pictures nor players, so the first message shows which check
    // comes first. Once the pictures are set, the missing players are the remaining obstacle.
    THraciPlocha bare(env.timers, env.random);
    const std::unique_ptr<BoardView> bareView = BoardView::CreateOn(bare, otherPanel);
    EXPECT_EQ(ErrorOf([&] { bare.NewGame(); }), QStringLiteral("Není přiřazena obrázková sada!"));
    bareView->SetPictureSet(&pictures);
    EXPECT_EQ(ErrorOf([&] { bare.NewGame(); }),
              QStringLiteral("Není určen ani jeden hráč do hry!"));
    EXPECT_EQ(bare.Cards().Count(), 0);
    // Both refused calls are counted here, which means that NewGame reseeds the random source
    // before it checks anything.
    EXPECT_EQ(env.random.reseeds, 2);
}

TEST_F(Board, DealOnAPanelInsideAWindowShowsEveryCardAndKeepsThePanelsFocus)
{
    QWidget window;
    window.resize(400, 400);
    // The window owns this panel through Qt's parent link, so nothing deletes it by hand. The
    // view, the board and the window are destroyed in that order, the reverse of their
    // declarations.
    auto* inner = new TPanel(&window);
    inner->setGeometry(0, 0, 400, 400);
    inner->setFocusPolicy(Qt::StrongFocus);
    // Where the focus would go while the panel is hidden.
    (new QWidget(&window))->setFocusPolicy(Qt::StrongFocus);
    window.show();
    // A widget has the keyboard focus only while its window is active, so the window is activated
    // before the panel asks for the focus.
    QApplication::setActiveWindow(&window);
    inner->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(inner->hasFocus());
    const auto innerBoard = std::make_unique<THraciPlocha>(env.timers, env.random);
    const std::unique_ptr<BoardView> innerView = BoardView::CreateOn(*innerBoard, *inner);
    innerView->SetPictureSet(&pictures);
    innerBoard->SetPlayerCount(1);
    // The second round deals 64 cards over a finished layout of 16, so replacing old card images
    // is covered as well as the first deal.
    for (const int size : {0, 2}) {
        innerBoard->SetBoardSize(size);
        innerBoard->NewGame();
        EXPECT_TRUE(inner->isVisible());
        EXPECT_TRUE(inner->hasFocus());
        for (int i = 0; i < innerBoard->Cards().Count(); ++i)
            EXPECT_TRUE(innerView->ImageAt(i)->isVisible()) << i;
    }
}

TEST_F(Board, PlayerCountKeepsRemainingPlayersAndAppendsEmptyUsers)
{
    board->SetPlayerCount(4);
    for (int i = 0; i < 4; ++i) {
        board->Players().Items(i)->SetName(QString::number(i));
        board->Players().Items(i)->SetRole(PlayerRole::Computer);
    }
    // Shrinking to 2 drops the players at 2 and 3. Growing back must therefore create blank users
    // there, while the player at 1 keeps the name and role given above.
    board->SetPlayerCount(2);
    board->SetPlayerCount(4);
    EXPECT_EQ(board->Players().Items(1)->Name(), QStringLiteral("1"));
    EXPECT_EQ(board->Players().Items(1)->Role(), PlayerRole::Computer);
    EXPECT_TRUE(board->Players().Items(2)->Name().isEmpty());
    EXPECT_EQ(board->Players().Items(3)->Role(), PlayerRole::User);
}

TEST_F(Board, DealLaysEveryPairTwiceFaceDownAndGivesPlayerZeroTheTurn)
{
    Listen();
    board->SetPlayerCount(2);
    board->SetBoardSize(0);
    // Takes the place of the handler from Listen, to check that the first turn is announced while
    // GameRunning is still false. The same flag is true once NewGame has returned.
    board->OnPlayerChange = [this](THrac& p) {
        EXPECT_FALSE(board->GameRunning());
        log += Event('T', {p.Index()});
    };
    board->NewGame();
    EXPECT_EQ(log, "T0 ");
    ASSERT_EQ(board->Cards().Count(), 16);
    EXPECT_EQ(board->Cards().FaceDownCount(), 16);
    std::map<int, int> pairs;
    for (int i = 0; i < 16; ++i) {
        // An id not seen before starts at 0 in the map, so 16 cards must leave the ids 1 to 8 with
        // a count of 2 each.
        ++pairs[Card(i).PairId()];
        EXPECT_EQ(View(i).Image()->Picture().SourceSize(), QSize(8, 8));
        EXPECT_EQ(View(i).Image()->parentWidget(), &panel);
    }
    EXPECT_EQ(pairs,
              (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}}));
    EXPECT_EQ(board->CurrentPlayerIndex(), 0);
    EXPECT_TRUE(board->GameRunning());
    EXPECT_TRUE(board->InputEnabled());
    EXPECT_EQ(env.random.reseeds, 1);
}

TEST_F(Board, WholeGamePlayedByClicksEndsWithGameOverRaisedLast)
{
    DealUsers(1);
    Listen();
    // Sixteen cards make eight pairs; seven are played here so that the last one can be watched
    // event by event.
    for (int pair = 0; pair < 7; ++pair)
        PlayPair(FaceDownCard());
    EXPECT_EQ(board->Players().Items(0)->Score(), 7);
    const int last = FaceDownCard();
    const int partner = Partner(last);
    log.clear();
    // Both flips start at the same clock time, but the end of the first one already decides the
    // pair. Game over is thus raised while the second card's timer is still enabled, after running
    // and input have been switched off.
    board->OnGameOver = [&](THraciPlocha& b) {
        EXPECT_FALSE(b.GameRunning());
        EXPECT_FALSE(b.InputEnabled());
        EXPECT_EQ(env.timers.enabledCount(), 1) << "only the second card's flip still runs";
        log += "G ";
    };
    Click(last);
    Click(partner);
    Finish();
    EXPECT_EQ(log, Event('R', {last}) + Event('R', {partner}) + Event('P', {last, partner}) + "G ");
    EXPECT_EQ(board->Players().Items(0)->Score(), 8);
    EXPECT_EQ(board->Cards().FaceUpCount(), 16);
    EXPECT_EQ(env.timers.enabledCount(), 0);
}

TEST_F(Board, ClickWhoseHandlerThrowsShowsTheErrorBoxAndTheGameGoesOn)
{
    DealUsers(1);
    // Keeps a copy of the handler that passes clicks to the board, because the next assignment
    // replaces it. The wrapper throws on the first click and forwards the later ones.
    const auto toBoard = board->Cards().OnCardClick;
    bool failed = false;
    board->Cards().OnCardClick = [&](TKarta& card) {
        if (!failed) {
            failed = true;
            throw KartixError(QStringLiteral("Karta nereaguje"));
        }
        toBoard(card);
    };
    const int first = FaceDownCard();
    Click(first);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    // The error was raised without a full stop; the box adds it.
    EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("Karta nereaguje."));
    EXPECT_EQ(env.dialogs.messages[0].caption, QStringLiteral("Kartix"));
    env.dialogs.messages.clear();
    // The click failed before it reached the board, so no card counts as revealed and the same
    // card can be clicked again.
    EXPECT_EQ(board->RevealIndex(), -1);
    Click(first);
    Click(Partner(first));
    Finish();
    EXPECT_EQ(board->Players().Items(0)->Score(), 1);
    EXPECT_TRUE(board->InputEnabled());
}

TEST_F(Board, MissShowsTwoSecondsThenTurnsBackAndPassesTheTurn)
{
    DealUsers(2);
    Listen();
    const int first = FaceDownCard();
    const int second = NonPartner(first);
    Click(first);
    Click(second);
    Finish();
    EXPECT_EQ(Card(first).Side(), CardSide::FaceUp);
    // One millisecond short of the interval the cards and the turn must be unchanged; the last
    // millisecond then changes both together.
    env.timers.advance(THraciPlocha::FlipBackInterval - 1);
    EXPECT_EQ(Card(second).Side(), CardSide::FaceUp);
    EXPECT_EQ(board->CurrentPlayerIndex(), 0);
    env.timers.advance(1);
    EXPECT_EQ(Card(first).Side(), CardSide::FaceDown);
    EXPECT_EQ(Card(second).Side(), CardSide::FaceDown);
    // The side has changed and no flip is running at the same instant, so missed cards turn back
    // at once, without the animated flip of a reveal.
    EXPECT_FALSE(Card(first).IsFlipping());
    EXPECT_EQ(board->CurrentPlayerIndex(), 1);
    EXPECT_TRUE(board->InputEnabled());
    EXPECT_EQ(log,
              Event('R', {first}) + Event('R', {second}) + Event('M', {first, second}) + "T1 ");
}

TEST_F(Board, SinglePlayerGetsTheTurnBackAfterAMiss)
{
    DealUsers(1);
    Listen();
    PlayMiss(FaceDownCard());
    env.timers.advance(THraciPlocha::FlipBackInterval);
    // Cuts off the last event, three characters long. With one player the turn passes from 0 to 0,
    // and the change is still announced.
    EXPECT_EQ(log.substr(log.size() - 3), "T0 ");
    EXPECT_EQ(board->CurrentPlayerIndex(), 0);
}

TEST_F(Board, RefusedRevealsChangeNothing)
{
    DealUsers(1);
    const int first = FaceDownCard();
    ASSERT_TRUE(board->RevealCard(first));
    EXPECT_FALSE(board->RevealCard(first)) << "still turning";
    const int second = NonPartner(first);
    ASSERT_TRUE(board->RevealCard(second));
    EXPECT_FALSE(board->RevealCard(FaceDownCard())) << "a third card";
    Finish();
    // The missed cards must be turned back first, or the first card would still be face up and
    // could not be played with its partner.
    env.timers.advance(THraciPlocha::FlipBackInterval);
    PlayPair(first);
    EXPECT_FALSE(board->RevealCard(first)) << "face up";
    // After a scored pair both indices are back at -1, and the refused reveal of a face-up card
    // must not set them again.
    EXPECT_EQ(board->RevealIndex(), -1);
    EXPECT_EQ(board->FirstCard(), -1);
}

TEST_F(Board, SecondCardRevealedDuringTheFirstFlipIsScoredWhenTheFirstFlipEnds)
{
    DealUsers(1);
    const int first = FaceDownCard();
    const int second = Partner(first);
    Click(first);
    // Puts the second flip four ticks behind the first. When the first one ends and the pair is
    // scored, the second card still has four ticks to turn.
    env.timers.advance(4 * TKarta::AnimationInterval);
    Click(second);
    env.timers.advance(FlipTime - 4 * TKarta::AnimationInterval);
    EXPECT_EQ(board->Players().Items(0)->Score(), 1);
    EXPECT_TRUE(board->InputEnabled());
    EXPECT_TRUE(Card(second).IsFlipping());
    EXPECT_FALSE(board->RevealCard(second));
    env.timers.advance(4 * TKarta::AnimationInterval);
    EXPECT_EQ(Card(second).Side(), CardSide::FaceUp);
    // The end of the second flip must not score the pair a second time.
    EXPECT_EQ(board->Players().Items(0)->Score(), 1);
}

TEST_F(Board, ClickWhileAComputerIsOnTurnIsIgnored)
{
    Deal(0, {{PlayerRole::Computer, 2}});
    // The clock is not advanced in this test, so the computer gets no time to play and a revealed
    // card could come from the click alone.
    Click(FaceDownCard());
    EXPECT_EQ(board->RevealIndex(), -1);
    EXPECT_EQ(board->Cards().FaceDownCount(), 16);
}

TEST_F(Board, HintShowsTwoCardsForTwoSecondsUnscoredAndOnlyOncePerTurn)
{
    DealUsers(2);
    Listen();
    // The second draw repeats card 5, which is already chosen, so another draw is needed: 5, then
    // 5 again, then 9. The log must show two different cards.
    env.random.Script({5, 5, 9});
    board->RandomHint();
    EXPECT_EQ(log, "R5 R9 ");
    EXPECT_TRUE(board->HintActive());
    Finish();
    env.timers.advance(THraciPlocha::FlipBackInterval - 1);
    EXPECT_EQ(Card(5).Side(), CardSide::FaceUp);
    env.timers.advance(1);
    EXPECT_EQ(Card(5).Side(), CardSide::FaceDown);
    EXPECT_EQ(Card(9).Side(), CardSide::FaceDown);
    EXPECT_FALSE(board->HintActive());
    EXPECT_EQ(board->CurrentPlayerIndex(), 0);
    EXPECT_EQ(board->Players().Items(0)->Score(), 0);
    EXPECT_TRUE(board->Players().Items(0)->HintUsed());

    log.clear();
    board->RandomHint();
    EXPECT_EQ(log, "") << "a second hint in the same turn";
    PlayPair(FaceDownCard());
    log.clear();
    board->RandomHint();
    EXPECT_EQ(log, "") << "a found pair does not end the turn";

    PlayMiss(FaceDownCard());
    env.timers.advance(THraciPlocha::FlipBackInterval);
    EXPECT_EQ(board->CurrentPlayerIndex(), 1);
    // The mark of a used hint is cleared when the turn passes on, not when the player finds a
    // pair.
    EXPECT_FALSE(board->Players().Items(0)->HintUsed());
    // The player now on turn has not used a hint, so the one open card is the reason for the
    // refusal.
    Click(FaceDownCard());
    log.clear();
    board->RandomHint();
    EXPECT_EQ(log, "") << "no hint with one card revealed";
}

TEST_F(Board, MatchingHintCardsAreNotScored)
{
    DealUsers(1);
    const int first = FaceDownCard();
    const int partner = Partner(first);
    // Makes the hint show a real pair, the case in which hint cards could be mistaken for a found
    // one. They must turn back unscored.
    env.random.Script({first, partner});
    board->RandomHint();
    Finish();
    env.timers.advance(THraciPlocha::FlipBackInterval);
    EXPECT_EQ(board->Players().Items(0)->Score(), 0);
    EXPECT_EQ(board->Cards().FaceDownCount(), 16);
}

TEST_F(Board, HintIsRefusedWhileAComputerIsOnTurn)
{
    Deal(0, {{PlayerRole::Computer, 1}});
    Listen();
    board->RandomHint();
    EXPECT_EQ(log, "");
    EXPECT_FALSE(board->HintActive());
}

TEST_F(Board, StoppingDuringAHintLeavesNoHintForTheNextGame)
{
    DealUsers(1);
    board->RandomHint();
    // One tick brings the stop into the middle of both hint flips. The hint ends at once, while
    // the two card timers keep running.
    env.timers.advance(TKarta::AnimationInterval);
    board->StopGame();
    EXPECT_FALSE(board->HintActive());
    EXPECT_EQ(env.timers.enabledCount(), 2) << "only the two hint cards still turn";
    board->NewGame();
    Finish();
    const int first = FaceDownCard();
    PlayPair(first);
    EXPECT_EQ(board->Players().Items(0)->Score(), 1);
    // A hint left over from the stopped game would have treated this pair as hint cards and
    // started the timer that turns them back.
    EXPECT_FALSE(board->FlipBackTimer().isEnabled());
}

TEST_F(Board, NewGameMayStartFromInsideGameOver)
{
    DealUsers(2);
    int games = 0;
    // Deals anew while the board is still inside the call that raised the event, so the old cards
    // are replaced before the handler returns.
    board->OnGameOver = [&](THraciPlocha& b) {
        ++games;
        b.NewGame();
    };
    while (games == 0) {
        const int card = FaceDownCard();
        ASSERT_NE(card, -1);
        PlayPair(card);
    }
    EXPECT_TRUE(board->GameRunning());
    EXPECT_EQ(board->Cards().FaceDownCount(), 16);
    EXPECT_EQ(board->Players().Items(0)->Score(), 0);
    // Runs well past the length of a flip, so that a late tick from the finished game would
    // disturb the new one before its first pair is played.
    env.timers.advance(10 * FlipTime);
    PlayPair(FaceDownCard());
    EXPECT_EQ(board->Players().Items(0)->Score(), 1);
}
